#include "game/content/track/TrackJsonFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

struct TrackJsonFile::Document {
  nlohmann::json value;
};

namespace {

// How deep objects and lists nest, strings skipped; stops counting past
// `limit`. Level data needs a handful of levels; the reader walks them by
// recursion, so a file of thousands is refused before it is parsed.
int NestingDepth(const std::string& text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (c == '{' || c == '[')
      deepest = std::max(deepest, ++depth);
    else if (c == '}' || c == ']')
      --depth;
    if (deepest > limit) break;
  }
  return deepest;
}

}  // namespace

TrackJsonFile::TrackJsonFile(const std::string& text, std::string name)
    : document_(std::make_unique<Document>()), name_(std::move(name)) {
  if (NestingDepth(text, maxDepth) > maxDepth) {
    engine::log("Track data: ", name_, " nests objects and lists more than ", maxDepth, " deep; the file is refused");
    return;
  }
  try {
    document_->value = nlohmann::json::parse(text);
    ok_ = true;
  } catch (const nlohmann::json::exception& e) {
    // Not only syntax: a number too large for a double is refused as well.
    engine::log("Track data: ", name_, " is not valid JSON (", e.what(), ")");
  }
}

TrackJsonFile::~TrackJsonFile() = default;

TrackJson TrackJsonFile::Root() const { return TrackJson(&document_->value, name_); }
