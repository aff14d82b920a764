/*
 * Holds the long-lived parts of text layout, the fonts, atlas, glyph cache and line metrics, and
 * lends them to a fresh LayoutJob for each call. Glyphs rasterised for one text are thereby reused
 * by later ones.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/detail/GlyphCache.h"
#include "engine/text/detail/LayoutJob.h"
#include "engine/text/detail/TextLog.h"

namespace engine {

namespace {

// Both figures are per em, so a layout only has to multiply them by its font size.
LineMetrics metricsOf(const FontFace* face) {
  if (!face) return {};
  const float perUnit = 1.0f / static_cast<float>(face->unitsPerEm());
  return {face->ascender() * perUnit, (face->ascender() - face->descender() + face->lineGap()) * perUnit};
}

}  // namespace

struct TextLayout::Impl {
  Impl(FontFiles files, int atlasSize)
      : fonts(std::move(files)), atlas(atlasSize, atlasSize), cache(atlas), metrics(metricsOf(fonts.primary())) {
    if (!fonts.primary()) textLog("no font at all: texts lay out but draw nothing");
  }

  // Members are built in this order: the cache takes a reference to the atlas, and the metrics are
  // read from the already opened fonts.
  FontLibrary fonts;
  GlyphAtlas atlas;
  GlyphCache cache;
  LineMetrics metrics;
};

TextLayout::TextLayout(FontFiles files, int atlasSize) : impl_(std::make_unique<Impl>(std::move(files), atlasSize)) {}

TextLayout::~TextLayout() = default;

LaidOutText TextLayout::layout(std::string_view utf8, const TextStyle& style) {
  return LayoutJob(impl_->fonts, impl_->cache, impl_->atlas, impl_->metrics, style).run(utf8);
}

const GlyphAtlas& TextLayout::atlas() const { return impl_->atlas; }
GlyphAtlas& TextLayout::atlas() { return impl_->atlas; }
const FontLibrary& TextLayout::fonts() const { return impl_->fonts; }

}  // namespace engine
