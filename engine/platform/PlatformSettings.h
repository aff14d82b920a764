#pragma once
// Settings of the platform layer. `defineSettings` runs before the settings
// are loaded; the readers fall back to the built-in defaults when it has not
// (tools and tests that never load settings).
#include <string>

#include "engine/platform/WebLimits.h"

namespace engine::platform {

void defineSettings();

class PlatformSettings {
 public:
  static std::string dataDir();
  static WebLimits webLimits();
  static std::string urlOpener();
  // The desktop host's store-channel description (JSON).
  static std::string channelFile();
};

}  // namespace engine::platform
