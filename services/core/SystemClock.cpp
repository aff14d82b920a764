/*
 * Reads the system's wall clock, which can jump when adjusted.
 */
#include "services/core/SystemClock.h"

namespace services {

std::chrono::system_clock::time_point SystemClock::Now() const { return std::chrono::system_clock::now(); }

}  // namespace services
