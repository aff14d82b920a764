/*
 * Wraps FriBidi to give each character of a paragraph an embedding level, and turns the levels of
 * a line's runs into display order. The two steps are separate because reordering applies to one
 * line, while levels depend on the whole paragraph.
 */
#include "engine/text/detail/BidiLevels.h"

#include "engine/text/detail/TextLog.h"

#include <fribidi.h>

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace engine {

std::vector<std::uint8_t> BidiLevels::resolve(std::u32string_view paragraph, bool preferRightToLeft) {
  const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
  std::vector<std::uint8_t> levels(paragraph.size(), preferRightToLeft ? 1 : 0);
  if (paragraph.empty()) return levels;
  std::vector<FriBidiChar> text(paragraph.begin(), paragraph.end());
  std::vector<FriBidiCharType> types(paragraph.size());
  std::vector<FriBidiBracketType> brackets(paragraph.size());
  std::vector<FriBidiLevel> resolved(paragraph.size());
  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  FriBidiParType direction = preferRightToLeft ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;
  // FriBidi returns 0 on failure; `levels` then still holds the uniform level it was filled with,
  // 0 or 1 by the preferred direction.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, resolved.data()) == 0) {
    textLog("bidi resolution failed, text laid out in its stored order");
    return levels;
  }
  std::copy(resolved.begin(), resolved.end(), levels.begin());
  return levels;
}

std::vector<size_t> BidiLevels::visualOrder(const std::vector<std::uint8_t>& runLevels) {
  std::vector<size_t> order(runLevels.size());
  std::iota(order.begin(), order.end(), size_t{0});
  if (runLevels.empty()) return order;
  const std::uint8_t highest = *std::max_element(runLevels.begin(), runLevels.end());
  // With no odd level this stays at 255 and the loop below does not run, leaving the runs in
  // stored order.
  std::uint8_t lowestOdd = 255;
  for (std::uint8_t level : runLevels)
    if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
  // From the highest level down to the lowest odd one, reverse every stretch
  // of runs at that level or above.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    size_t i = 0;
    while (i < order.size()) {
      // Levels are looked up through `order` because earlier passes have already moved runs. For
      // levels 0 1 2 1 0, the pass at 2 reverses a single run and the pass at 1 gives the order 0
      // 3 2 1 4.
      if (runLevels[order[i]] < level) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < order.size() && runLevels[order[end]] >= level) ++end;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
    }
  }
  return order;
}

}  // namespace engine
