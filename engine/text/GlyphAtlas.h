#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// A rectangle of texels inside the atlas; row 0 is the first row of pixels().
struct AtlasRegion {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// One single-channel bitmap shared by every glyph on screen, packed in shelves.
// version() moves on every change so the renderer knows to upload again;
// generation() moves only when the atlas is wiped because it filled up, which
// invalidates every region handed out before, so laid-out texts must be redone.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int width = 1024, int height = 1024);

  // Copies a `width` x `height` coverage bitmap (rows of `pitch` bytes) in.
  // Empty when it cannot fit even in an empty atlas.
  std::optional<AtlasRegion> insert(int width, int height, const std::uint8_t* pixels, int pitch);
  void clear();
  bool hasRoomFor(int width, int height) const;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::uint64_t version() const { return version_; }
  std::uint64_t generation() const { return generation_; }

  // Rows [dirtyTop, dirtyBottom) changed since the last markClean(), so an
  // upload can send only the new glyphs' rows.
  int dirtyTop() const { return dirtyTop_; }
  int dirtyBottom() const { return dirtyBottom_; }
  void markClean();

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };

  std::optional<AtlasRegion> place(int width, int height);
  void copyIn(const AtlasRegion& region, const std::uint8_t* pixels, int pitch);
  void markDirty(int top, int bottom);

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  std::uint64_t version_ = 1;
  std::uint64_t generation_ = 1;
  int dirtyTop_ = 0;
  int dirtyBottom_ = 0;
};

}  // namespace engine
