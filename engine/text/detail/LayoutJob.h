/*
 * Declares the state and steps of a single text layout, from UTF-8 input to a LaidOutText.
 * Paragraphs measure themselves in ems, so a font size can be tried by breaking lines again at
 * another em width, without reshaping.
 */
#pragma once

#include "engine/text/LaidOutText.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"
#include "engine/text/detail/LineShaper.h"
#include "engine/text/detail/Paragraph.h"
#include "engine/text/detail/RunShaper.h"
#include "engine/text/detail/RunSplitter.h"

#include <string_view>
#include <vector>

namespace engine {

class FontLibrary;
class GlyphAtlas;
class GlyphCache;

// Font-independent vertical metrics in ems.
struct LineMetrics {
  float ascender = 1.07f;
  float height = 1.36f;
};

// One layout call: parse, split into paragraphs, pick the size, then place lines.
class LayoutJob {
 public:
  LayoutJob(const FontLibrary& fonts, GlyphCache& cache, GlyphAtlas& atlas, LineMetrics metrics,
            const TextStyle& style);

  LaidOutText run(std::string_view utf8);

 private:
  struct PlacedLine {
    // Points at a Paragraph held elsewhere, so the container holding it must not grow or move its
    // elements while placed lines are in use.
    const Paragraph* paragraph;
    LineRange range;
    ShapedLine shaped;
  };

  void parse(std::string_view utf8);
  float wrapWidthEm(float size) const;
  bool fits(float size) const;
  float chooseSize() const;
  LaidOutText compose(float size);
  float topOf(float total) const;
  float leftOf(float width) const;
  void place(const PlacedLine& line, float size, float baseline, LaidOutText& out);
  void addQuad(const LineGlyph& g, glm::vec2 origin, float size, glm::vec4 colour, LaidOutText& out);

  GlyphCache& cache_;
  GlyphAtlas& atlas_;
  LineMetrics metrics_;
  // Held by reference: the caller's style has to outlive the job.
  const TextStyle& style_;
  RunSplitter splitter_;
  RunShaper shaper_;
  // LineShaper stores references to a splitter and a shaper. Members are built in declaration
  // order, so those two stay declared above it.
  LineShaper lineShaper_;
  RichText rich_;
  std::vector<Paragraph> paragraphs_;
};

}  // namespace engine
