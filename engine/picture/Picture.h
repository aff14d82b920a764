#pragma once
// An RGBA8 picture in memory, rows from top to bottom. Pictures come from
// untrusted places (downloaded avatars, files), so decoding checks the
// container and the declared size before a single pixel is allocated.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct PictureLimits {
  std::size_t maxBytes = 16u << 20;
  int maxWidth = 4096;
  int maxHeight = 4096;
  std::int64_t maxPixels = 4096 * 4096;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;  // x, y from the top left
};

class Picture {
 public:
  Picture() = default;
  Picture(int width, int height);  // filled with transparent black
  Picture(int width, int height, std::vector<std::uint8_t> rgba);

  // PNG or JPEG only. Anything else, anything broken, anything beyond the
  // limits: a log line saying why, and no picture.
  static std::optional<Picture> decode(std::span<const std::uint8_t> bytes, const PictureLimits& limits = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }

  std::uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA
  void setPixel(int x, int y, std::uint32_t rgba);

  // The part of the picture inside rect, clipped to the picture.
  Picture crop(const PixelRect& rect) const;
  Picture flippedVertically() const;

  std::vector<std::uint8_t> encodeJpeg(int quality = 90) const;
  std::vector<std::uint8_t> encodePng() const;
  bool writePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
