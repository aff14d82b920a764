#pragma once
// Walks the segments of a JPEG up to its image data and refuses what the
// decoder we link (stb_image 2.27, as Debian ships it) would read past its
// tables on: a Huffman table declaring more than 256 codes writes beyond
// the decoder's arrays. Everything else is left to the decoder.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class JpegCheck {
 public:
  // Empty when the segments are sound, else why they are not.
  static std::string problem(std::span<const std::uint8_t> bytes);

 private:
  static std::string huffmanTables(std::span<const std::uint8_t> segment);
};

}  // namespace engine
