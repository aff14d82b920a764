/*
 * Splits a form at "&" and the first "=" before decoding, so an escaped separator stays inside its
 * field: "a=1%262" gives a the value "1&2".
 */
#include "services/http/UrlEncodedForm.h"

namespace services {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool UrlEncodedForm::Decode(std::string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c != '%') {
      out += c;
    } else {
      // Both digits must exist: "%4" at the end of the text fails here, while "%41" gives 4 * 16 +
      // 1 = 65, an "A".
      int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
      int low = high >= 0 ? HexValue(text[i + 2]) : -1;
      if (low < 0) return false;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return true;
}

bool UrlEncodedForm::Parse(std::string_view text, FormFields& fields) {
  while (!text.empty()) {
    std::size_t cut = text.find('&');
    std::string_view pair = text.substr(0, cut);
    text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    if (pair.empty()) continue;
    std::size_t equals = pair.find('=');
    std::string name, value;
    // A pair without "=" gets an empty value, but an empty name fails the form; pairs before it
    // were already added.
    if (!Decode(pair.substr(0, equals), name) || name.empty()) return false;
    if (equals != std::string_view::npos && !Decode(pair.substr(equals + 1), value)) return false;
    fields.Add(name, value);
  }
  return true;
}

}  // namespace services
