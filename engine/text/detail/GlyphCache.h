#pragma once

#include "engine/text/GlyphAtlas.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace engine {

class FontFace;

// Where a rasterised glyph sits in the atlas and how it hangs off the pen.
struct CachedGlyph {
  AtlasRegion region;
  int left = 0;
  int top = 0;
  int rasterSize = 0;
};

// Rasterises each (face, glyph, size) once into the atlas. Sizes above a cap are
// drawn at the cap and scaled up: huge glyphs would crowd the atlas out.
class GlyphCache {
 public:
  static constexpr int maxRasterSize = 160;

  explicit GlyphCache(GlyphAtlas& atlas) : atlas_(atlas) {}

  // Empty when the glyph cannot be drawn. A full atlas is wiped first (its
  // generation moves on), so callers must check the generation afterwards.
  std::optional<CachedGlyph> get(const FontFace& face, std::uint32_t glyph, int pixelSize);

 private:
  struct Key {
    const FontFace* face;
    std::uint32_t glyph;
    int size;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };

  std::optional<CachedGlyph> rasterise(const Key& key);

  GlyphAtlas& atlas_;
  std::unordered_map<Key, std::optional<CachedGlyph>, KeyHash> glyphs_;
  std::uint64_t generation_ = 0;
};

}  // namespace engine
