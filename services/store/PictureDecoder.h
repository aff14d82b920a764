#pragma once

#include "services/store/PictureInfo.h"

#include <string>

namespace services {

// Whether the bytes decode, whole, to the picture their header announces: a
// valid header followed by anything is no picture a game can show.
class PictureDecoder {
 public:
  static bool DecodesWhole(const std::string& bytes, const PictureInfo& info);
};

}  // namespace services
