/*
 * Collects name and value pairs in the order added and joins them into a percent-encoded form
 * body.
 */
#include "engine/platform/WebForm.h"

namespace engine::platform {

WebForm& WebForm::add(std::string_view name, std::string_view value) {
  fields_.emplace_back(name, value);
  return *this;
}

std::string WebForm::encode() const {
  std::string body;
  for (const auto& [name, value] : fields_) {
    // Even a field with an empty name writes an equals sign, so body is empty only before the
    // first field.
    if (!body.empty()) body += '&';
    body += percentEncode(name);
    body += '=';
    body += percentEncode(value);
  }
  return body;
}

// Works byte by byte: "a b&" becomes "a%20b%26".
std::string WebForm::percentEncode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, so that a byte above 127 gives a valid index: 0xC3 splits into 12 and 3 and is
  // written %C3.
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                 c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace engine::platform
