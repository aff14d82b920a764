#pragma once
// JPEG pictures through libjpeg-turbo, a decoder hardened against hostile
// files (stb_image as Debian ships it reads past its tables on some). Sizes
// are checked against the limits from the header, before any pixel, and a
// picture with an absurd number of progressive scans is refused rather
// than decoded for minutes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct PictureLimits;

class JpegDecoder {
 public:
  struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
  };
  // Nothing, and `why` set, for a broken or oversized picture.
  static std::optional<Decoded> decode(std::span<const std::uint8_t> bytes, const PictureLimits& limits,
                                       std::string& why);
  static constexpr int maxScans = 100;
};

}  // namespace engine
