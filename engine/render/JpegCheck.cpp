#include "engine/render/JpegCheck.h"

namespace engine {
namespace {

constexpr std::uint8_t kStartOfScan = 0xDA, kEndOfImage = 0xD9, kHuffmanTable = 0xC4;

bool standalone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8); }

// Coded data escapes 0xFF as FF 00 and carries restart markers; anything
// else after 0xFF ends it.
std::size_t afterScan(std::span<const std::uint8_t> b, std::size_t at) {
  for (; at + 1 < b.size(); ++at) {
    if (b[at] != 0xFF) continue;
    const std::uint8_t next = b[at + 1];
    if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) return at;
  }
  return b.size();
}

}  // namespace

std::string JpegCheck::problem(std::span<const std::uint8_t> b) {
  std::size_t at = 2;  // after the start-of-image marker
  while (at < b.size()) {
    if (b[at] != 0xFF) return "no marker where a segment should start";
    while (at < b.size() && b[at] == 0xFF) ++at;  // fill bytes
    if (at >= b.size()) break;
    const std::uint8_t marker = b[at++];
    if (marker == kEndOfImage) return {};
    if (standalone(marker)) continue;
    if (at + 2 > b.size()) break;
    const std::size_t length = std::size_t(b[at]) << 8 | b[at + 1];
    if (length < 2 || at + length > b.size()) return "a segment runs past the end";
    if (marker == kHuffmanTable) {
      if (std::string why = huffmanTables(b.subspan(at + 2, length - 2)); !why.empty()) return why;
    }
    at += length;
    // A progressive picture defines tables between its scans, so the walk
    // goes on past each scan's coded data to the next real marker.
    if (marker == kStartOfScan) at = afterScan(b, at);
  }
  return {};  // cut short: the decoder says so itself
}

std::string JpegCheck::huffmanTables(std::span<const std::uint8_t> s) {
  std::size_t at = 0;
  while (at < s.size()) {
    if (at + 17 > s.size()) return "a Huffman table is cut short";
    unsigned codes = 0;
    for (std::size_t i = 1; i <= 16; ++i) codes += s[at + i];
    if (codes > 256) return "a Huffman table declares " + std::to_string(codes) + " codes (at most 256)";
    at += 17 + codes;
  }
  return {};
}

}  // namespace engine
