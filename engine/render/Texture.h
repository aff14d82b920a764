#pragma once
// Pixels the GPU samples. The CPU copy is the truth; a backend uploads it
// again whenever version() moves, only the dirty rows when a part changed,
// so a glyph atlas can grow glyph by glyph without re-sending the whole page.
// A render target's texture has no CPU copy: its pixels live on the GPU.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Picture;

enum class TextureFormat { Rgba8, R8 };  // R8: one channel, sampled as coverage
enum class TextureFilter { Linear, Nearest };

class Texture {
 public:
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);
  static std::shared_ptr<Texture> fromPicture(const Picture& picture);
  static std::shared_ptr<Texture> gpuOnly(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::R8 ? 1 : 4; }
  bool gpuOnly() const { return gpuOnly_; }
  std::uint32_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

  TextureFilter filter = TextureFilter::Linear;
  bool repeat = false;

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Rows [dirtyTop, dirtyBottom) changed since the last markUploaded().
  int dirtyTop() const { return dirtyTop_; }
  int dirtyBottom() const { return dirtyBottom_; }
  void markUploaded() const;

  // Rows top to bottom, tightly packed in this texture's format. A region
  // that does not fit is clipped; a buffer too small for it is refused.
  bool update(int x, int y, int width, int height, std::span<const std::uint8_t> data);
  void fill(std::uint32_t rgba);

 private:
  void markDirty(int top, int bottom);

  int width_;
  int height_;
  TextureFormat format_;
  bool gpuOnly_ = false;
  std::uint32_t id_;
  std::uint64_t version_ = 1;
  mutable int dirtyTop_ = 0;
  mutable int dirtyBottom_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
