/*
 * Decodes, edits and encodes RGBA8 pixels. decode tells the format from the leading bytes, then
 * sends a JPEG to JpegDecoder and a PNG through PngCheck to stb_image; each refusal is logged and
 * gives nullopt. The pixel access, crop, flip and encoding code all rely on pixels_ holding
 * exactly width_ * height_ * 4 bytes.
 */
#include "engine/picture/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/picture/JpegDecoder.h"
#include "engine/picture/PngCheck.h"

namespace engine {
namespace {

bool isPng(std::span<const std::uint8_t> b) {
  static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

bool isJpeg(std::span<const std::uint8_t> b) { return b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff; }

void refuse(const std::string& why) { engine::log("picture refused: " + why); }

// stb_image_write hands over its output in pieces, so each call appends to the vector passed as
// context.
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

// Negative sizes count as 0. The members are initialised in the order they are declared, so
// pixels_ is sized from the clamped width_ and height_.
Picture::Picture(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

Picture::Picture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
  // A 2x2 picture needs exactly 16 bytes. A buffer of another length would let later indexing
  // leave it, so the picture becomes empty instead.
  if (width_ <= 0 || height_ <= 0 || pixels_.size() != static_cast<std::size_t>(width_) * height_ * 4) {
    engine::log("picture: pixel buffer does not match its size; using an empty picture");
    *this = Picture();
  }
}

std::optional<Picture> Picture::decode(std::span<const std::uint8_t> bytes, const PictureLimits& limits) {
  if (bytes.empty()) return refuse("no bytes"), std::nullopt;
  // stb_image takes the length as an int, so INT32_MAX applies even when the caller's limit is
  // higher.
  if (bytes.size() > limits.maxBytes || bytes.size() > static_cast<std::size_t>(INT32_MAX))
    return refuse(std::to_string(bytes.size()) + " bytes is over the limit"), std::nullopt;
  if (!isPng(bytes) && !isJpeg(bytes)) return refuse("neither PNG nor JPEG"), std::nullopt;

  if (isJpeg(bytes)) {
    std::string why;
    auto jpeg = JpegDecoder::decode(bytes, limits, why);
    if (!jpeg) return refuse("broken JPEG (" + why + ")"), std::nullopt;
    return Picture(jpeg->width, jpeg->height, std::move(jpeg->rgba));
  }

  if (std::string why = PngCheck::problem(bytes); !why.empty()) return refuse("broken PNG (" + why + ")"), std::nullopt;

  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels))
    return refuse(std::string("unreadable header (") + stbi_failure_reason() + ")"), std::nullopt;
  // Both sides can pass while the area fails: with maxPixels at 1000000, 2000x1000 is refused. The
  // product is taken in 64 bits so that large custom limits do not overflow an int.
  if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight ||
      static_cast<std::int64_t>(w) * h > limits.maxPixels)
    return refuse(std::to_string(w) + "x" + std::to_string(h) + " is over the size limit"), std::nullopt;

  // The final 4 asks for RGBA whatever the file stores, so the copy below uses 4 bytes per pixel
  // and not channels.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
  if (!data) return refuse(std::string("broken image data (") + stbi_failure_reason() + ")"), std::nullopt;
  std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return Picture(w, h, std::move(rgba));
}

std::uint32_t Picture::pixel(int x, int y) const {
  // Outside the picture a read gives 0, the same value as transparent black, and setPixel does
  // nothing.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  // Red goes in the top byte: the bytes 255, 0, 0, 128 give 0xff000080.
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void Picture::setPixel(int x, int y, std::uint32_t rgba) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  // Storing into a byte keeps the low eight bits, so each shift needs no mask.
  p[0] = rgba >> 24;
  p[1] = rgba >> 16;
  p[2] = rgba >> 8;
  p[3] = rgba;
}

Picture Picture::crop(const PixelRect& rect) const {
  const int x0 = std::clamp(rect.x, 0, width_), y0 = std::clamp(rect.y, 0, height_);
  // The right edge is worked out from the unclamped x, so the part hanging over the left side is
  // lost and not moved inwards: x -5 with width 8 keeps columns 0 to 2.
  const int x1 = std::clamp(rect.x + std::max(0, rect.width), 0, width_);
  const int y1 = std::clamp(rect.y + std::max(0, rect.height), 0, height_);
  if (x1 <= x0 || y1 <= y0) return Picture();
  Picture out(x1 - x0, y1 - y0);
  const std::size_t rowBytes = static_cast<std::size_t>(out.width_) * 4;
  for (int y = y0; y < y1; ++y)
    std::memcpy(&out.pixels_[(y - y0) * rowBytes], &pixels_[(static_cast<std::size_t>(y) * width_ + x0) * 4], rowBytes);
  return out;
}

Picture Picture::flippedVertically() const {
  Picture out = *this;
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
  // Rows are read from this picture and written to the copy, so no row is overwritten before it is
  // used. With height 3, row 0 comes from row 2.
  for (int y = 0; y < height_; ++y)
    std::memcpy(&out.pixels_[y * rowBytes], &pixels_[(height_ - 1 - y) * rowBytes], rowBytes);
  return out;
}

std::vector<std::uint8_t> Picture::encodeJpeg(int quality) const {
  std::vector<std::uint8_t> out;
  if (empty()) return out;
  // Quality is clamped to 1 to 100. JPEG has no alpha channel, so transparency is lost here.
  if (!stbi_write_jpg_to_func(appendBytes, &out, width_, height_, 4, pixels_.data(), std::clamp(quality, 1, 100))) {
    engine::log("picture: JPEG encoding failed");
    // A failed encoding may already have appended some bytes; clearing them makes an empty result
    // the sign of failure.
    out.clear();
  }
  return out;
}

std::vector<std::uint8_t> Picture::encodePng() const {
  std::vector<std::uint8_t> out;
  if (empty()) return out;
  // The last argument is the distance between rows in bytes; rows are packed without padding.
  if (!stbi_write_png_to_func(appendBytes, &out, width_, height_, 4, pixels_.data(), width_ * 4)) {
    engine::log("picture: PNG encoding failed");
    out.clear();
  }
  return out;
}

bool Picture::writePng(const std::string& path) const {
  const std::vector<std::uint8_t> bytes = encodePng();
  std::ofstream file(path, std::ios::binary);
  // An empty picture and a failed encoding both give no bytes, so they end here like a path that
  // cannot be opened.
  if (bytes.empty() || !file) {
    engine::log("picture: cannot write " + path);
    return false;
  }
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace engine
