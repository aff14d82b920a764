/*
 * A Clock whose Now gives the machine's real current time.
 */
#pragma once

#include "services/core/Clock.h"

namespace services {

class SystemClock final : public Clock {
 public:
  std::chrono::system_clock::time_point Now() const override;
};

}  // namespace services
