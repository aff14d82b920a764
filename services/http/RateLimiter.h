#pragma once

#include "services/core/Clock.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace services {

// A token bucket per client address: `rate` requests a second on average,
// bursts up to `burst`. A rate of 0 turns the limit off.
class RateLimiter {
 public:
  enum class Verdict { allowed, refused, refusedFirst };

  RateLimiter(const Clock& clock, double rate, double burst);

  // refusedFirst marks the first refusal of a run of them, so the log gets one
  // line per flooding client rather than one per request.
  Verdict Admit(const std::string& client);

 private:
  struct Bucket {
    double tokens = 0;
    double at = 0;  // seconds since the epoch
    bool limited = false;
  };

  double Seconds() const;
  void ForgetIdle(double now);

  const Clock& clock_;
  double rate_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  double lastSweep_ = 0;
};

}  // namespace services
