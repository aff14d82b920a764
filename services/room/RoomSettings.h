#pragma once

#include <string>
#include <vector>

#include "services/room/RoomOptions.h"

namespace services {

// The room service's command line, in the same `--name value` form as
// tramble-services.
class RoomSettings {
 public:
  // Fills `error` and returns false for an unknown option, a malformed value,
  // or a public address offered without TLS in front.
  static bool Parse(const std::vector<std::string>& args, RoomOptions& options, std::string& error);
  static std::string Usage();
};

}  // namespace services
