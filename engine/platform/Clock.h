#pragma once
// The device's local clock. The game reads the time only through a Clock, so
// tests set the date (see FixedClock) instead of waiting for midnight.
#include "engine/platform/LocalDateTime.h"

namespace engine::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime now() const = 0;
};

}  // namespace engine::platform
