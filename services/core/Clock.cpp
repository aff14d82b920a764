/*
 * Turns the current time into a whole day number; floor rounds down, so 36 hours after the epoch
 * gives day 1.
 */
#include "services/core/Clock.h"

namespace services {

long long Clock::DayNumber() const {
  auto day = std::chrono::floor<std::chrono::days>(Now());
  return day.time_since_epoch().count();
}

}  // namespace services
