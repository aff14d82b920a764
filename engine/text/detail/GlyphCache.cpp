/*
 * Looks glyphs up by face, index and size, and rasterises them into the atlas on a miss. Cached
 * regions are valid for one atlas generation only, so the map is emptied whenever that moves on.
 */
#include "engine/text/detail/GlyphCache.h"

#include "engine/text/FontFace.h"
#include "engine/text/detail/TextLog.h"

#include <algorithm>
#include <functional>

namespace engine {

size_t GlyphCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.face);
  // The size is clamped to 160 at most, so it stays within the 16 bits below the shifted glyph
  // index.
  h ^= std::hash<std::uint64_t>()((std::uint64_t{k.glyph} << 16) ^ static_cast<std::uint64_t>(k.size)) +
       0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

std::optional<CachedGlyph> GlyphCache::get(const FontFace& face, std::uint32_t glyph, int pixelSize) {
  if (generation_ != atlas_.generation()) {  // someone else wiped the atlas
    glyphs_.clear();
    generation_ = atlas_.generation();
  }
  const Key key{&face, glyph, std::clamp(pixelSize, 1, maxRasterSize)};
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  auto cached = rasterise(key);
  // Stored only after rasterise(), which may empty the map. Empty results are kept too, so a glyph
  // that failed is not tried again on every use.
  glyphs_.emplace(key, cached);
  return cached;
}

std::optional<CachedGlyph> GlyphCache::rasterise(const Key& key) {
  const auto bitmap = key.face->rasterise(key.glyph, key.size);
  if (!bitmap) return std::nullopt;
  CachedGlyph cached{{}, bitmap->left, bitmap->top, key.size};
  if (bitmap->width == 0 || bitmap->height == 0) return cached;  // a space: advance only
  if (!atlas_.hasRoomFor(bitmap->width, bitmap->height)) {
    textLog("glyph atlas full, starting it over");
    atlas_.clear();
    glyphs_.clear();
    // Adopting the new generation here keeps the next get() from discarding what is cached after
    // the wipe.
    generation_ = atlas_.generation();
  }
  const auto region = atlas_.insert(bitmap->width, bitmap->height, bitmap->pixels.data(), bitmap->width);
  if (!region) {
    textLog("glyph too large for the atlas, not drawn");
    return std::nullopt;
  }
  cached.region = *region;
  return cached;
}

}  // namespace engine
