#pragma once

#include "engine/text/detail/LineBreaker.h"

#include <cstdint>
#include <vector>

namespace engine {

class FontFace;
class Paragraph;
class RunShaper;
class RunSplitter;

// A glyph of a shaped line in display order, with lengths in ems.
struct LineGlyph {
  std::uint32_t glyph = 0;
  std::uint32_t cluster = 0;  // in the paragraph
  const FontFace* face = nullptr;
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;
  bool rightToLeft = false;
};

struct ShapedLine {
  std::vector<LineGlyph> glyphs;
  float width = 0;
};

// Shapes one line on its own, so letters at a break take their final forms,
// and puts its runs in display order.
class LineShaper {
 public:
  LineShaper(const RunSplitter& splitter, const RunShaper& shaper) : splitter_(splitter), shaper_(shaper) {}

  ShapedLine shape(const Paragraph& paragraph, const LineRange& line) const;

 private:
  const RunSplitter& splitter_;
  const RunShaper& shaper_;
};

}  // namespace engine
