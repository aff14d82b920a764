/*
 * Mirrors the glyph atlas in a texture: texture recreates it when the atlas changes size, and sync
 * copies the changed rows when the versions differ.
 */
#include "engine/ui/detail/GlyphTexture.h"

#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"

#include <span>

namespace engine {

const Texture* GlyphTexture::texture(const GlyphAtlas& atlas) {
  if (!texture_ || texture_->width() != atlas.width() || texture_->height() != atlas.height()) {
    texture_ = std::make_shared<Texture>(atlas.width(), atlas.height(), TextureFormat::R8);
    // Zero marks the new texture as unfilled, which makes sync send every row instead of the dirty
    // ones.
    version_ = 0;
  }
  return texture_.get();
}

void GlyphTexture::sync(GlyphAtlas& atlas) {
  texture(atlas);
  if (version_ == atlas.version()) return;
  int top = atlas.dirtyTop(), bottom = atlas.dirtyBottom();
  if (version_ == 0) top = 0, bottom = atlas.height();  // a new texture takes the whole page
  if (bottom > top) {
    // One element per pixel: rows 8 to 12 of a 256-wide atlas start at element 2048 and span 1024.
    const auto rows =
        std::span(atlas.pixels())
            .subspan(static_cast<size_t>(top) * atlas.width(), static_cast<size_t>(bottom - top) * atlas.width());
    texture_->update(0, top, atlas.width(), bottom - top, rows);
  }
  atlas.markClean();
  version_ = atlas.version();
}

}  // namespace engine
