#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class FontFace;

// One textured quad of a glyph, in pixels from the box's bottom-left corner
// with y up. uvMin is the atlas texel at the quad's top-left corner (atlas row 0
// is the first row of the bitmap), uvMax the one at its bottom-right.
struct GlyphQuad {
  glm::vec2 min{0};
  glm::vec2 max{0};
  glm::vec2 uvMin{0};
  glm::vec2 uvMax{0};
  glm::vec4 colour{1};
};

// Every shaped glyph, drawn or not (spaces too), in display order per line.
struct PlacedGlyph {
  std::uint32_t glyph = 0;
  std::uint32_t cluster = 0;  // index of the first character it draws, markup removed
  const FontFace* face = nullptr;
  glm::vec2 pen{0};  // origin on the baseline
  float advance = 0;
  bool rightToLeft = false;
};

struct LaidOutLine {
  size_t start = 0;  // characters [start, end), markup removed
  size_t end = 0;
  float left = 0;
  float width = 0;
  float baseline = 0;
};

struct LaidOutText {
  std::vector<GlyphQuad> quads;
  std::vector<PlacedGlyph> glyphs;
  std::vector<LaidOutLine> lines;
  float fontSize = 0;                 // the size used; best fit may have changed it
  glm::vec2 extent{0};                // widest line and total height
  std::uint64_t atlasGeneration = 0;  // redo the layout when the atlas generation moves on
};

}  // namespace engine
