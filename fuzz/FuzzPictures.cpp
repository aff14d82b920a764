// Pictures from outside: downloaded avatars in the game, uploaded ones in the
// services. Both readers see the same bytes; a picture that decodes has the
// size its header gave.
#include <cstdlib>
#include <span>

#include "engine/core/Log.h"
#include "engine/picture/Picture.h"
#include "services/core/Log.h"
#include "services/store/PictureInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::PictureLimits limits;
  limits.maxWidth = limits.maxHeight = 1024;  // keeps each run quick; the checks are the same
  limits.maxPixels = 1024 * 1024;
  if (auto picture = engine::Picture::decode(std::span<const std::uint8_t>(data, size), limits)) {
    const std::size_t expected = static_cast<std::size_t>(picture->width()) * picture->height() * 4;
    if (picture->pixels().size() != expected) std::abort();
  }
  services::PictureInfo::Read(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
