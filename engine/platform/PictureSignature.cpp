/*
 * Compares the opening bytes with fixed PNG and JPEG signatures, so empty input or input shorter
 * than a signature gives none.
 */
#include "engine/platform/PictureSignature.h"

namespace engine::platform {

PictureSignature::Kind PictureSignature::of(std::string_view bytes) {
  static constexpr std::string_view png("\x89PNG\r\n\x1a\n", 8);
  static constexpr std::string_view jpeg("\xff\xd8\xff", 3);
  if (bytes.starts_with(png)) return Kind::png;
  if (bytes.starts_with(jpeg)) return Kind::jpeg;
  return Kind::none;
}

}  // namespace engine::platform
