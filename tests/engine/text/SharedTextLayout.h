#pragma once

#include "engine/text/LaidOutText.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <vector>

namespace engine::test {

// Opening the fonts (the CJK collection above all) is the slow part; one
// layout serves every test in the binary.
inline TextLayout& sharedTextLayout() {
  static TextLayout layout;
  return layout;
}

inline LaidOutText layoutLine(std::string_view text, Language language, float size = 24) {
  TextStyle style;
  style.language = language;
  style.fontSize = size;
  return sharedTextLayout().layout(text, style);
}

// Clusters of the glyphs from left to right on screen.
inline std::vector<std::uint32_t> clustersLeftToRight(const LaidOutText& out) {
  std::vector<PlacedGlyph> glyphs = out.glyphs;
  std::stable_sort(glyphs.begin(), glyphs.end(),
                   [](const PlacedGlyph& a, const PlacedGlyph& b) { return a.pen.x < b.pen.x; });
  std::vector<std::uint32_t> clusters;
  for (const PlacedGlyph& g : glyphs) clusters.push_back(g.cluster);
  return clusters;
}

// Screen x of the glyph that draws character `index`.
inline float xOfCharacter(const LaidOutText& out, std::uint32_t index) {
  for (const PlacedGlyph& g : out.glyphs)
    if (g.cluster == index) return g.pen.x;
  return -1;
}

}  // namespace engine::test
