#include "engine/picture/PngCheck.h"

namespace engine {

std::string PngCheck::problem(std::span<const std::uint8_t> b) {
  std::size_t at = 8;  // after the signature
  while (at + 8 <= b.size()) {
    const std::uint64_t length =
        std::uint64_t(b[at]) << 24 | std::uint64_t(b[at + 1]) << 16 | std::uint64_t(b[at + 2]) << 8 | b[at + 3];
    const bool end = b[at + 4] == 'I' && b[at + 5] == 'E' && b[at + 6] == 'N' && b[at + 7] == 'D';
    // Length, type, data and CRC.
    if (at + 12 + length > b.size())
      return "a chunk claims " + std::to_string(length) + " bytes, more than the file holds";
    if (end) return {};
    at += 12 + length;
  }
  return {};  // cut short: the decoder says so itself
}

}  // namespace engine
