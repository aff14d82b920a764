/*
 * Packs coverage bitmaps side by side onto horizontal shelves stacked from row 0, all in one
 * image. An insert finds or opens a shelf, copies the rows, widens the dirty row range and moves
 * the version on. Space is never freed one region at a time: it comes back only through clear(),
 * which also marks all rows dirty and moves the generation on.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {
// Empty texels between glyphs so bilinear sampling never bleeds a neighbour in.
constexpr int padding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(int width, int height)
    : width_(std::max(width, 16)), height_(std::max(height, 16)), pixels_(static_cast<size_t>(width_) * height_, 0) {}

// Applies the same two tests as place() without changing anything, so a true answer means the next
// insert of that size succeeds; keep the two in step.
bool GlyphAtlas::hasRoomFor(int width, int height) const {
  const int w = width + padding, h = height + padding;
  for (const Shelf& shelf : shelves_)
    if (h <= shelf.height && shelf.used + w <= width_) return true;
  const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  return w <= width_ && top + h <= height_;
}

std::optional<AtlasRegion> GlyphAtlas::place(int width, int height) {
  const int w = width + padding, h = height + padding;
  // The lowest shelf that fits wastes the least height.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_)
    if (h <= shelf.height && shelf.used + w <= width_ && (!best || shelf.height < best->height)) best = &shelf;
  if (!best) {
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (w > width_ || top + h > height_) return std::nullopt;
    shelves_.push_back({top, h, 0});
    best = &shelves_.back();
  }
  // The region keeps the bare glyph size while the shelf counts the padding: a 10 x 12 glyph in an
  // empty atlas opens a shelf of height 13 and leaves `used` at 11.
  AtlasRegion region{best->used, best->y, width, height};
  best->used += w;
  return region;
}

void GlyphAtlas::copyIn(const AtlasRegion& region, const std::uint8_t* pixels, int pitch) {
  if (!pixels) return;
  for (int row = 0; row < region.height; ++row)
    std::memcpy(&pixels_[static_cast<size_t>(region.y + row) * width_ + region.x],
                pixels + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<size_t>(region.width));
}

std::optional<AtlasRegion> GlyphAtlas::insert(int width, int height, const std::uint8_t* pixels, int pitch) {
  if (width < 0 || height < 0) return std::nullopt;
  auto region = place(width, height);
  if (!region) return std::nullopt;
  copyIn(*region, pixels, pitch);
  markDirty(region->y, region->y + region->height);
  ++version_;
  return region;
}

void GlyphAtlas::clear() {
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  shelves_.clear();
  markDirty(0, height_);
  ++version_;
  ++generation_;
}

void GlyphAtlas::markDirty(int top, int bottom) {
  // Equal bounds mean nothing is dirty. Merging with the resting 0 and 0 would stretch the range
  // up to row 0.
  if (dirtyTop_ == dirtyBottom_) {
    dirtyTop_ = top;
    dirtyBottom_ = bottom;
    return;
  }
  dirtyTop_ = std::min(dirtyTop_, top);
  dirtyBottom_ = std::max(dirtyBottom_, bottom);
}

void GlyphAtlas::markClean() { dirtyTop_ = dirtyBottom_ = 0; }

}  // namespace engine
