#include "game/content/track/TrackJsonFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

struct TrackJsonFile::Document {
  nlohmann::json value;
};

TrackJsonFile::TrackJsonFile(const std::string& text, std::string name)
    : document_(std::make_unique<Document>()), name_(std::move(name)) {
  try {
    document_->value = nlohmann::json::parse(text);
    ok_ = true;
  } catch (const nlohmann::json::parse_error& e) {
    engine::log("Track data: ", name_, " is not valid JSON (", e.what(), ")");
  }
}

TrackJsonFile::~TrackJsonFile() = default;

TrackJson TrackJsonFile::Root() const { return TrackJson(&document_->value, name_); }
