#pragma once

#include "engine/text/FontFiles.h"
#include "engine/text/LaidOutText.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string_view>

namespace engine {

class FontLibrary;
class GlyphAtlas;

// Turns a UTF-8 string into glyph quads: markup, line breaks, bidi order,
// script runs and font fallback, shaping, wrapping, best fit and alignment.
// One instance owns the fonts and the glyph atlas its quads point into.
class TextLayout {
 public:
  explicit TextLayout(FontFiles files = {}, int atlasSize = 1024);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  LaidOutText layout(std::string_view utf8, const TextStyle& style);

  const GlyphAtlas& atlas() const;
  GlyphAtlas& atlas();
  const FontLibrary& fonts() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
