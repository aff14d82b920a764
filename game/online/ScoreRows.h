#pragma once
// The rows of a score list reply: one line a row, "name;picture;score" and
// maybe more fields, best score first. A row keeps its line number, since
// ranks count every line the service sent.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ScoreRow {
  int line = 0;  // 0-based, blank lines counted
  std::string name;
  std::string picture;    // "Null" for none
  std::string scoreText;  // as received, shown on the ranking
  std::int64_t score = 0;
};

class ScoreRows {
 public:
  // "null" and an empty reply give no rows. A line of fewer than three
  // fields, or whose score is not plain digits, is skipped with a log line.
  static std::vector<ScoreRow> Parse(std::string_view reply);
  // True for a reply that means "no rows" rather than a broken list.
  static bool IsEmptyReply(std::string_view reply);
};
