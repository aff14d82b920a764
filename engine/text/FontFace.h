#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct hb_font_t;

namespace engine {

// A glyph's coverage bitmap with its placement relative to the pen on the baseline.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen to the bitmap's left edge
  int top = 0;   // from the baseline up to the bitmap's top row
  std::vector<std::uint8_t> pixels;
};

// One face of a font file: FreeType draws its glyphs, HarfBuzz shapes with it.
// Metrics are in font units; multiply by pixelSize / unitsPerEm for pixels.
class FontFace {
 public:
  // Empty (and logged) when the file is missing or not a font.
  static std::unique_ptr<FontFace> load(const std::string& path, int faceIndex = 0);
  // Family names of every face in a file (a .ttc holds several), empty if unreadable.
  static std::vector<std::string> familyNames(const std::string& path);

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& path() const;
  int faceIndex() const;
  const std::string& familyName() const;
  bool hasCodepoint(char32_t codepoint) const;
  int unitsPerEm() const;
  int ascender() const;
  int descender() const;  // negative: below the baseline
  int lineGap() const;

  std::optional<GlyphBitmap> rasterise(std::uint32_t glyphId, int pixelSize) const;
  hb_font_t* shapingFont() const;

 private:
  struct Impl;
  explicit FontFace(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
