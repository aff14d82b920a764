#pragma once
// A clock that shows what it is told: for tests and reproducible runs.
#include <cstdint>

#include "engine/platform/Clock.h"

namespace engine::platform {

class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalDateTime time = {}) : time_(time) {}
  LocalDateTime now() const override { return time_; }
  void set(LocalDateTime time) { time_ = time; }
  void advance(std::int64_t seconds) { time_ = LocalDateTime::fromSerialSeconds(time_.serialSeconds() + seconds); }

 private:
  LocalDateTime time_;
};

}  // namespace engine::platform
