/*
 * Converts between UTF-8 and UTF-32, putting U+FFFD wherever the input is not valid. Decoding
 * takes the expected length from the lead byte, gathers continuation bytes and then checks the
 * finished value; encoding picks the byte count from the value's size.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the sequence started by `lead`, 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only start overlong forms, and the four-byte range
  // ends at F4 because F5 and up would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool isValidScalar(char32_t cp, int length) {
  // Indexed by sequence length: the smallest value that needs that many bytes.
  static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < minimum[length]) return false;  // overlong
  if (cp >= 0xD800 && cp <= 0xDFFF) return false;
  return cp <= 0x10FFFF;
}

}  // namespace

std::u32string Utf8::decode(std::string_view text, bool* malformed) {
  std::u32string out;
  out.reserve(text.size());
  bool bad = false;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequenceLength(lead);
    if (length == 0) {
      out.push_back(replacement);
      bad = true;
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. For E2 82 AC it is 0x0F, so the value grows
    // from 0x2 to 0x82 to 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    int taken = 1;
    while (taken < length && i + taken < text.size() && isContinuation(static_cast<unsigned char>(text[i + taken]))) {
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
      ++taken;
    }
    if (taken < length || !isValidScalar(cp, length)) {
      out.push_back(replacement);
      bad = true;
      // The byte that stopped the sequence is not consumed: E2 82 41 becomes one U+FFFD followed
      // by 'A'.
      i += taken;  // resynchronise on the first byte that broke the sequence
      continue;
    }
    out.push_back(cp);
    i += length;
  }
  if (malformed) *malformed = bad;
  return out;
}

std::string Utf8::encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = replacement;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace engine
