#pragma once

#include <optional>
#include <string>

namespace services {

// The kind and size of an avatar picture, read from its header without decoding it.
struct PictureInfo {
  std::string contentType;  // "image/png" or "image/jpeg"
  int width = 0;
  int height = 0;

  // Nothing for bytes that are neither a well-formed PNG nor JPEG header.
  static std::optional<PictureInfo> Read(const std::string& bytes);
};

}  // namespace services
