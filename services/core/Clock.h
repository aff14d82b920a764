#pragma once

#include <chrono>

namespace services {

// Every use of "now" goes through this, so tests can move the day forward and
// refill rate limits without sleeping.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::system_clock::time_point Now() const = 0;

  // Days since 1970-01-01 in UTC: the offer of the day turns over at midnight UTC.
  long long DayNumber() const;
};

}  // namespace services
