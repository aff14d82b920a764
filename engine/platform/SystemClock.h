#pragma once
#include "engine/platform/Clock.h"

namespace engine::platform {

// The operating system's local time.
class SystemClock : public Clock {
 public:
  LocalDateTime now() const override;
};

}  // namespace engine::platform
