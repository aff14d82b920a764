#pragma once
// Tells PNG and JPEG data by their first bytes; nothing else is ever decoded.
#include <string_view>

namespace engine::platform {

class PictureSignature {
 public:
  enum class Kind { none, png, jpeg };
  static Kind of(std::string_view bytes);
};

}  // namespace engine::platform
