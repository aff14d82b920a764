/*
 * Lays out one text from UTF-8 to positioned quads. The text is decoded, stripped of markup and
 * cut into paragraphs once; a font size is then chosen, and compose() breaks, shapes and places
 * the lines at that size. Line widths and glyph advances are measured in ems and multiplied by the
 * size when used. Positions are in pixels with y up from the bottom of the box.
 */
#include "engine/text/detail/LayoutJob.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"
#include "engine/text/detail/GlyphCache.h"
#include "engine/text/detail/TextLog.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

LayoutJob::LayoutJob(const FontLibrary& fonts, GlyphCache& cache, GlyphAtlas& atlas, LineMetrics metrics,
                     const TextStyle& style)
    : cache_(cache),
      atlas_(atlas),
      metrics_(metrics),
      style_(style),
      splitter_(fonts, style.language, style.display),
      shaper_(style.language),
      lineShaper_(splitter_, shaper_) {}

LaidOutText LayoutJob::run(std::string_view utf8) {
  parse(utf8);
  const float size = chooseSize();
  LaidOutText out = compose(size);
  // Quads made before a wipe point at texels that have since been cleared or reused, so the whole
  // text is composed again.
  if (out.atlasGeneration != atlas_.generation()) out = compose(size);  // the atlas was wiped midway
  return out;
}

void LayoutJob::parse(std::string_view utf8) {
  bool malformed = false;
  const std::u32string decoded = Utf8::decode(utf8, &malformed);
  if (malformed) textLog("malformed UTF-8 in \"" + Utf8::encode(decoded.substr(0, 40)) + "\"");
  rich_ =
      style_.richText ? RichTextParser::parse(decoded, style_.colour) : RichTextParser::plain(decoded, style_.colour);
  const std::u32string_view text = rich_.text;
  // Each newline ends a paragraph, and an empty one still counts: "a\n\nb" gives three and an
  // empty text gives one. A '\r' before the newline is dropped from the piece, but `start` keeps
  // counting it, so offsets still match rich_.text.
  size_t start = 0;
  for (;;) {
    const size_t newline = text.find(U'\n', start);
    const size_t end = newline == std::u32string_view::npos ? text.size() : newline;
    std::u32string_view piece = text.substr(start, end - start);
    if (!piece.empty() && piece.back() == U'\r') piece.remove_suffix(1);
    paragraphs_.emplace_back(piece, start, isRightToLeft(style_.language), splitter_, shaper_);
    if (newline == std::u32string_view::npos) break;
    start = newline + 1;
  }
}

float LayoutJob::wrapWidthEm(float size) const {
  if (!style_.wrap || style_.box.x <= 0) return std::numeric_limits<float>::infinity();
  // A box 300 wide at size 24 leaves 12.5 ems for a line.
  return style_.box.x / size;
}

bool LayoutJob::fits(float size) const {
  size_t lines = 0;
  float widest = 0;
  for (const Paragraph& paragraph : paragraphs_)
    for (const LineRange& line : paragraph.lines(wrapWidthEm(size))) {
      ++lines;
      widest = std::max(widest, line.width * size);
    }
  const float height = static_cast<float>(lines) * metrics_.height * style_.lineSpacing * size;
  // Half a pixel of slack absorbs rounding in the sums, and a box side of zero or less sets no
  // limit.
  return (style_.box.x <= 0 || widest <= style_.box.x + 0.5f) && (style_.box.y <= 0 || height <= style_.box.y + 0.5f);
}

// The largest whole size in [minSize, maxSize] that fits, else minSize.
float LayoutJob::chooseSize() const {
  if (!style_.bestFit) return std::max(style_.fontSize, 1.0f);
  // Rounding inwards keeps whole sizes within the style's limits; at least 1 avoids dividing by
  // zero in wrapWidthEm(). If maxSize lies below minSize, the range shrinks to `low` alone.
  int low = std::max(1, static_cast<int>(std::ceil(style_.minSize)));
  int high = std::max(low, static_cast<int>(std::floor(style_.maxSize)));
  if (!fits(static_cast<float>(low))) return static_cast<float>(low);
  while (low < high) {
    // `low` is known to fit throughout. Rounding the middle up is what ends the search: with 10
    // and 11 left it tries 11, whereas 10 would repeat forever. For 10 to 40 the first try is 25.
    const int middle = low + (high - low + 1) / 2;  // no overflow for a huge maxSize
    if (fits(static_cast<float>(middle)))
      low = middle;
    else
      high = middle - 1;
  }
  return static_cast<float>(low);
}

LaidOutText LayoutJob::compose(float size) {
  LaidOutText out;
  out.fontSize = size;
  out.atlasGeneration = atlas_.generation();
  std::vector<PlacedLine> lines;
  for (const Paragraph& paragraph : paragraphs_)
    for (const LineRange& range : paragraph.lines(wrapWidthEm(size)))
      lines.push_back({&paragraph, range, lineShaper_.shape(paragraph, range)});
  const float lineHeight = metrics_.height * style_.lineSpacing * size;
  const float total = lineHeight * static_cast<float>(lines.size());
  float widest = 0;
  for (const PlacedLine& line : lines) widest = std::max(widest, line.shaped.width * size);
  out.extent = {widest, total};
  // Baselines go down from here, one line height at a time. With top 100, size 20, ascender 0.8
  // and a line height of 24 pixels, the first two are 84 and 60.
  const float top = topOf(total);
  for (size_t i = 0; i < lines.size(); ++i)
    place(lines[i], size, std::round(top - metrics_.ascender * size - lineHeight * static_cast<float>(i)), out);
  return out;
}

float LayoutJob::topOf(float total) const {
  switch (verticalOf(style_.anchor)) {
    case VerticalAlign::Top: return style_.box.y;
    // Puts the middle of the block at the middle of the box: a block 40 high in a box of 100 has
    // its top at 70.
    case VerticalAlign::Middle: return std::round((style_.box.y + total) / 2);
    case VerticalAlign::Bottom: return total;
  }
  return style_.box.y;
}

float LayoutJob::leftOf(float width) const {
  switch (horizontalOf(style_.anchor)) {
    case HorizontalAlign::Left: return 0;
    // With a box width of 0 this is negative, which centres the line on x = 0.
    case HorizontalAlign::Center: return std::round((style_.box.x - width) / 2);
    case HorizontalAlign::Right: return std::round(style_.box.x - width);
  }
  return 0;
}

void LayoutJob::place(const PlacedLine& line, float size, float baseline, LaidOutText& out) {
  const float width = line.shaped.width * size;
  const float left = leftOf(width);
  const size_t offset = line.paragraph->offset();
  out.lines.push_back({offset + line.range.start, offset + line.range.end, left, width, baseline});
  float pen = left;
  for (const LineGlyph& g : line.shaped.glyphs) {
    // Clusters count from the start of the paragraph; adding its offset gives the index into the
    // whole text, which also selects the colour.
    const size_t index = offset + g.cluster;
    out.glyphs.push_back(
        {g.glyph, static_cast<std::uint32_t>(index), g.face, {pen, baseline}, g.advance * size, g.rightToLeft});
    addQuad(g, {pen + g.offsetX * size, baseline + g.offsetY * size}, size, rich_.colours[index], out);
    pen += g.advance * size;
  }
}

void LayoutJob::addQuad(const LineGlyph& g, glm::vec2 origin, float size, glm::vec4 colour, LaidOutText& out) {
  const auto cached = cache_.get(*g.face, g.glyph, static_cast<int>(std::lround(size)));
  if (!cached || cached->region.width == 0) return;
  // This is 1 for whole sizes up to the raster cap. Above it the bitmap is stretched: size 320
  // uses a raster of 160 at scale 2.
  const float scale = size / static_cast<float>(cached->rasterSize);
  // The origin is rounded before the bearing is added, so at scale 1 the texels line up with
  // output pixels. The pen itself stays fractional, so rounding does not add up along the line.
  const float x = std::round(origin.x) + static_cast<float>(cached->left) * scale;
  const float top = std::round(origin.y) + static_cast<float>(cached->top) * scale;
  const AtlasRegion& r = cached->region;
  const float w = static_cast<float>(atlas_.width()), h = static_cast<float>(atlas_.height());
  out.quads.push_back({{x, top - static_cast<float>(r.height) * scale},
                       {x + static_cast<float>(r.width) * scale, top},
                       {static_cast<float>(r.x) / w, static_cast<float>(r.y) / h},
                       {static_cast<float>(r.x + r.width) / w, static_cast<float>(r.y + r.height) / h},
                       colour});
}

}  // namespace engine
