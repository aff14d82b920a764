#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Embedding levels of one paragraph (odd = right to left) and the visual order
// of a line's runs, after the Unicode bidirectional algorithm (FriBiDi).
class BidiLevels {
 public:
  // `preferRightToLeft` decides the paragraph direction only when the text has
  // no strong character of its own (a line of digits in an Arabic interface).
  static std::vector<std::uint8_t> resolve(std::u32string_view paragraph, bool preferRightToLeft);

  // Indices of runs in left-to-right display order, given each run's level.
  static std::vector<size_t> visualOrder(const std::vector<std::uint8_t>& runLevels);
};

}  // namespace engine
