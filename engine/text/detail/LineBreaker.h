#pragma once

#include <string_view>
#include <vector>

namespace engine {

// One line of a paragraph: [start, end) is drawn, trailing spaces up to `next` hang.
struct LineRange {
  size_t start = 0;
  size_t end = 0;
  size_t next = 0;
  float width = 0;  // same unit as the advances given
};

// Greedy line breaking. Lines break after spaces, and between CJK characters
// (which have no spaces) except before closing and after opening punctuation.
// A word longer than the width is cut between characters as a last resort.
class LineBreaker {
 public:
  // `advances` holds one width per character (0 inside a shaped cluster);
  // `clusterStart` marks where a cut may fall at all.
  static std::vector<LineRange> breakLines(std::u32string_view paragraph, const std::vector<float>& advances,
                                           const std::vector<bool>& clusterStart, float maxWidth);

  static bool isSpace(char32_t c);

 private:
  static bool canBreakBefore(std::u32string_view text, size_t i);
  static LineRange nextLine(std::u32string_view text, const std::vector<float>& advances,
                            const std::vector<bool>& clusterStart, size_t start, float maxWidth);
};

}  // namespace engine
