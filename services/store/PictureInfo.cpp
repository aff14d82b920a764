/*
 * Reads a picture's kind and size from its leading bytes, trying PNG first and then JPEG. ReadPng
 * looks at fixed offsets, while ReadJpeg steps from segment to segment until a frame header gives
 * the size. Lengths are checked against the bytes at hand before use, so cut input gives nothing
 * instead of a read past the end.
 */
#include "services/store/PictureInfo.h"

#include <cstdint>

namespace services {
namespace {

// The caller makes sure the bytes exist and that count is at most 4. The two bytes 01 2C give
// 0x012C, which is 300.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::optional<PictureInfo> ReadPng(const std::string& bytes) {
  static const std::string signature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  std::uint32_t width = BigEndian(bytes, 16, 4);
  std::uint32_t height = BigEndian(bytes, 20, 4);
  // A size above 0x7FFFFFFF would not fit the int fields.
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return PictureInfo{"image/png", static_cast<int>(width), static_cast<int>(height)};
}

// C4, C8 and CC lie inside the range but do not start a frame, so their contents must not be read
// as a size.
bool IsFrameMarker(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool HasNoLength(unsigned char marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8); }

std::optional<PictureInfo> ReadJpeg(const std::string& bytes) {
  if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
    return std::nullopt;
  std::size_t at = 2;
  while (at + 1 < bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
    unsigned char marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte before a marker
      ++at;
      continue;
    }
    at += 2;
    if (HasNoLength(marker)) continue;
    if (marker == 0xD9 || at + 2 > bytes.size()) return std::nullopt;
    // The length counts its own two bytes but not the marker. With `at` at 4 and a length of 16,
    // the next marker is expected at 20.
    std::uint32_t length = BigEndian(bytes, at, 2);
    if (length < 2 || at + length > bytes.size()) return std::nullopt;
    if (IsFrameMarker(marker)) {
      if (length < 7) return std::nullopt;
      // One byte of sample precision follows the length, then the height, and the width after it.
      int height = static_cast<int>(BigEndian(bytes, at + 3, 2));
      int width = static_cast<int>(BigEndian(bytes, at + 5, 2));
      if (width == 0 || height == 0) return std::nullopt;
      return PictureInfo{"image/jpeg", width, height};
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureInfo> PictureInfo::Read(const std::string& bytes) {
  if (auto png = ReadPng(bytes)) return png;
  return ReadJpeg(bytes);
}

}  // namespace services
