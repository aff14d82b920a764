#pragma once
// Walks the chunks of a PNG before it is decoded and refuses one whose
// chunk claims more bytes than the file holds: the decoder we link
// (stb_image) grows its buffer to a chunk's claimed size before reading it,
// so a 150-byte file claiming a gigabyte of image data would take a
// gigabyte of memory.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class PngCheck {
 public:
  // Empty when every chunk up to IEND lies inside the bytes, else why not.
  static std::string problem(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
