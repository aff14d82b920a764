/*
 * Turns a score list reply into rows in the order of the reply. Parse splits the text into lines
 * and each line into fields, all as views, and copies only what a row keeps. A malformed line
 * costs only itself.
 */
#include "game/online/ScoreRows.h"

#include <charconv>

#include "engine/core/Log.h"

namespace {

// "a;;b" gives "a", "" and "b", so an empty field keeps its place. The parts point into `text`,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool Digits(std::string_view text, std::int64_t& value) {
  // Eighteen digits fit in 64 bits, so the conversion below cannot overflow.
  if (text.empty() || text.size() > 18) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
}

}  // namespace

bool ScoreRows::IsEmptyReply(std::string_view reply) { return reply.empty() || reply == "null"; }

std::vector<ScoreRow> ScoreRows::Parse(std::string_view reply) {
  std::vector<ScoreRow> rows;
  if (IsEmptyReply(reply)) return rows;
  std::vector<std::string_view> lines = Split(reply, '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::vector<std::string_view> fields = Split(line, ';');
    ScoreRow row;
    if (fields.size() < 3 || !Digits(fields[2], row.score)) {
      engine::log("score list: line ", i + 1, " is not name;picture;score, skipped");
      continue;
    }
    // The index counts skipped lines too: after a blank second line, the third line's row gets 2.
    row.line = static_cast<int>(i);
    row.name = std::string(fields[0]);
    row.picture = fields[1].empty() ? "Null" : std::string(fields[1]);
    row.scoreText = std::string(fields[2]);
    rows.push_back(std::move(row));
  }
  return rows;
}
