#pragma once

#include "services/core/Clock.h"

#include <atomic>

namespace services {

// A clock the test moves by hand.
class ManualClock final : public Clock {
 public:
  // 2024-03-05 12:00:00 UTC, a weekday far from any boundary.
  static constexpr long long startSeconds = 1709640000;

  std::chrono::system_clock::time_point Now() const override {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(millis_.load()));
  }
  void Advance(std::chrono::milliseconds step) { millis_ += step.count(); }
  void AdvanceDays(int days) { Advance(std::chrono::hours(24 * days)); }

 private:
  std::atomic<long long> millis_{startSeconds * 1000};
};

}  // namespace services
