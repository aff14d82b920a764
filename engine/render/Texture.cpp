/*
 * Keeps a texture's CPU pixels together with the range of rows still to upload and a version
 * number. Every accepted write, by update() or fill(), ends in markDirty(), which widens the range
 * and moves the version; markUploaded() empties the range again. Textures from gpuOnly() hold no
 * pixels and refuse both writes.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

#include "engine/picture/Picture.h"
#include "engine/render/RenderLog.h"

namespace engine {
namespace {

constexpr int kMaxSide = 8192;

// Counts from 1, and atomically, so textures made on different threads do not get the same id.
std::uint32_t nextId() {
  static std::atomic<std::uint32_t> counter{0};
  return ++counter;
}

int sane(int side) {
  if (side >= 1 && side <= kMaxSide) return side;
  detail::renderLog("texture: side " + std::to_string(side) + " out of range; using 1");
  return 1;
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : width_(sane(width)), height_(sane(height)), format_(format), id_(nextId()) {
  pixels_.assign(static_cast<std::size_t>(width_) * height_ * bytesPerPixel(), 0);
  markDirty(0, height_);
}

std::shared_ptr<Texture> Texture::fromPicture(const Picture& picture) {
  if (picture.empty()) {
    detail::renderLog("texture: empty picture; using a 1x1 white texture");
    auto texture = std::make_shared<Texture>(1, 1);
    texture->fill(0xffffffff);
    return texture;
  }
  auto texture = std::make_shared<Texture>(picture.width(), picture.height());
  texture->update(0, 0, picture.width(), picture.height(), picture.pixels());
  return texture;
}

std::shared_ptr<Texture> Texture::gpuOnly(int width, int height) {
  // Built at 1x1 so that no full-size pixel buffer is allocated, then given its real size. The
  // flag is what keeps update() and fill() away from the emptied pixels.
  auto texture = std::make_shared<Texture>(1, 1);
  texture->width_ = sane(width);
  texture->height_ = sane(height);
  texture->gpuOnly_ = true;
  texture->pixels_.clear();
  return texture;
}

// Equal ends mean an empty range, which markDirty() tests for. The version stays as it is.
void Texture::markUploaded() const { dirtyTop_ = dirtyBottom_ = 0; }

void Texture::markDirty(int top, int bottom) {
  if (dirtyBottom_ <= dirtyTop_) {
    dirtyTop_ = top;
    dirtyBottom_ = bottom;
  } else {
    // One range covers all changes: rows 2 to 4 and then 10 to 12 become 2 to 12, with the
    // untouched rows between included.
    dirtyTop_ = std::min(dirtyTop_, top);
    dirtyBottom_ = std::max(dirtyBottom_, bottom);
  }
  ++version_;
}

bool Texture::update(int x, int y, int width, int height, std::span<const std::uint8_t> data) {
  if (gpuOnly_ || width <= 0 || height <= 0) return false;
  const std::size_t bpp = bytesPerPixel();
  if (data.size() < static_cast<std::size_t>(width) * height * bpp) {
    detail::renderLog("texture: update buffer too small; ignored");
    return false;
  }
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
  if (x1 <= x0 || y1 <= y0) return false;
  for (int row = y0; row < y1; ++row) {
    // The source keeps its full row width even when clipped. With x = -2 and width 5, x0 is 0 and
    // x1 is 3, so each row skips two source pixels and copies three.
    const std::uint8_t* src = data.data() + (static_cast<std::size_t>(row - y) * width + (x0 - x)) * bpp;
    std::memcpy(&pixels_[(static_cast<std::size_t>(row) * width_ + x0) * bpp], src, (x1 - x0) * bpp);
  }
  markDirty(y0, y1);
  return true;
}

void Texture::fill(std::uint32_t rgba) {
  if (gpuOnly_) return;
  if (format_ == TextureFormat::R8) {
    // One channel takes the top byte, the one that comes first in the four-byte format: 0x80ff0010
    // fills with 0x80.
    std::fill(pixels_.begin(), pixels_.end(), static_cast<std::uint8_t>(rgba >> 24));
  } else {
    const std::uint8_t c[4] = {std::uint8_t(rgba >> 24), std::uint8_t(rgba >> 16), std::uint8_t(rgba >> 8),
                               std::uint8_t(rgba)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], c, 4);
  }
  markDirty(0, height_);
}

}  // namespace engine
