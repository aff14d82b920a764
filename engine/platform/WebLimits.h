#pragma once
// Bounds on every web request, from the settings (see PlatformSettings).
#include <cstddef>

namespace engine::platform {

struct WebLimits {
  int timeoutMs = 15000;  // whole request
  int connectTimeoutMs = 5000;
  std::size_t maxTextBytes = 256u << 10;
  std::size_t maxPictureBytes = 2u << 20;
};

}  // namespace engine::platform
