/*
 * Cleans the player's name and picture address for a record post by dropping separators, then
 * cutting the name or rejecting the address when it is too long.
 */
#include "game/online/ServiceFields.h"

namespace {

bool Separator(unsigned char c) { return c == ';' || c < 0x20 || c == 0x7f; }

std::string Stripped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!Separator(static_cast<unsigned char>(c))) out += c;
  return out;
}

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string ServiceFields::Name(std::string_view name) {
  std::string clean = Stripped(name);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < clean.size(); ++i) {
    if (Continuation(static_cast<unsigned char>(clean[i]))) continue;
    // Only lead bytes are counted, so the cut falls where the 25th character starts and never
    // inside one.
    if (++characters > maxNameCodePoints) {
      clean.resize(i);
      break;
    }
  }
  while (!clean.empty() && clean.back() == ' ') clean.pop_back();
  return clean.empty() ? "Null" : clean;
}

std::string ServiceFields::Picture(std::string_view url) {
  std::string clean = Stripped(url);
  // Measured after stripping: 256 bytes pass, 257 become "Null".
  if (clean.empty() || clean.size() > maxPictureBytes) return "Null";
  return clean;
}
