#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 <-> UTF-32 conversion that never fails: broken input becomes U+FFFD,
// so a bad string in a text table shows a visible box instead of vanishing.
class Utf8 {
 public:
  static constexpr char32_t replacement = 0xFFFD;

  // Decodes `text`; `malformed` (if given) is set when any byte was replaced.
  static std::u32string decode(std::string_view text, bool* malformed = nullptr);
  static std::string encode(std::u32string_view text);
};

}  // namespace engine
