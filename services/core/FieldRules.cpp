/*
 * Decides which field values are accepted, by pure checks that keep no state. Names are decoded to
 * code points and tested one by one; addresses and identifiers must be printable ASCII. Both kinds
 * refuse ';', which separates the fields of a list row.
 */
#include "services/core/FieldRules.h"

#include <vector>

namespace services {
namespace {

// The unsigned type matters: where char is signed, bytes from 0x80 up would be negative. An empty
// text passes, so callers deal with that themselves.
bool IsPrintableAsciiWithoutSeparators(const std::string& text) {
  for (unsigned char c : text) {
    if (c <= 0x20 || c >= 0x7F || c == ';') return false;
  }
  return true;
}

// Decodes UTF-8 strictly (no overlong forms, no surrogates, nothing past U+10FFFF).
std::optional<std::vector<char32_t>> DecodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length. C0 AF decodes to 0x2F, below 0x80, so it is
    // refused as overlong.
    char32_t minimum = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
      return std::nullopt;
    }
    // i + extra is the index of the last byte, so a sequence cut off by the end of the text is
    // refused before it is read.
    if (i + extra >= text.size() && extra > 0) return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Besides the separator, refuses control characters, line and paragraph separators, and marks that
// reverse the text direction, which could break or disguise a displayed row.
bool IsForbiddenInName(char32_t cp) {
  if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F)) return true;
  if (cp == ';') return true;
  if (cp == 0x2028 || cp == 0x2029) return true;
  if ((cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069)) return true;
  return cp == 0xFEFF || cp == 0xFFFE || cp == 0xFFFF;
}

}  // namespace

std::optional<std::uint64_t> FieldRules::ParseUnsigned(const std::string& text, std::size_t maxDigits) {
  // Eighteen digits stay below 10^18, which fits in 64 bits, so the loop cannot overflow. Leading
  // zeros count as digits: "007" is 7 with a limit of 3 but refused with 2.
  if (text.empty() || text.size() > maxDigits || maxDigits > 18) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

bool FieldRules::IsCountry(const std::string& text) {
  if (text == "Null") return true;
  return text.size() == 2 && text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'A' && text[1] <= 'Z';
}

bool FieldRules::IsPlayerName(const std::string& text) {
  // The byte limit comes first, so an oversized text is never decoded; the second limit counts
  // code points, since one may take up to four bytes.
  if (text.empty() || text.size() > maxNameBytes) return false;
  auto codePoints = DecodeUtf8(text);
  if (!codePoints || codePoints->size() > maxNameCodePoints) return false;
  for (char32_t cp : *codePoints) {
    if (IsForbiddenInName(cp)) return false;
  }
  return true;
}

bool FieldRules::IsPictureUrl(const std::string& text) {
  if (text == "Null") return true;
  if (text.size() > maxPictureUrlBytes || !IsPrintableAsciiWithoutSeparators(text)) return false;
  for (const char* scheme : {"https://", "http://"}) {
    std::string prefix(scheme);
    if (text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0) return true;
  }
  return false;
}

bool FieldRules::IsDeviceIdentifier(const std::string& text) {
  // "Null" is a valid country or picture address, but it cannot identify a device.
  if (text.empty() || text.size() > maxIdentifierBytes || text == "Null") return false;
  return IsPrintableAsciiWithoutSeparators(text);
}

bool FieldRules::IsPictureName(const std::string& text) {
  // No slash is in the allowed set, and a leading dot or ".." is refused, so a name cannot express
  // a path to another directory; "a..b" is refused as well.
  if (text.empty() || text.size() > 64 || text.find("..") != std::string::npos || text[0] == '.') return false;
  for (char c : text) {
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace services
