#include "services/http/RateLimiter.h"

#include <algorithm>

namespace services {
namespace {

// Past this many tracked clients the idle ones are forgotten, so a sweep of
// spoofed or rotating addresses cannot grow the table without bound.
constexpr std::size_t sweepThreshold = 10000;
// Beyond this even busy clients are forgotten: the table's memory stays bounded
// at the price of a fresh bucket for each of them.
constexpr std::size_t hardLimit = 200000;

}  // namespace

RateLimiter::RateLimiter(const Clock& clock, double rate, double burst)
    : clock_(clock), rate_(rate), burst_(std::max(1.0, burst)) {}

double RateLimiter::Seconds() const { return std::chrono::duration<double>(clock_.Now().time_since_epoch()).count(); }

RateLimiter::Verdict RateLimiter::Admit(const std::string& client) {
  if (rate_ <= 0) return Verdict::allowed;
  double now = Seconds();
  std::lock_guard lock(mutex_);
  if (buckets_.size() > sweepThreshold) ForgetIdle(now);
  auto [it, fresh] = buckets_.try_emplace(client, Bucket{burst_, now, false});
  Bucket& bucket = it->second;
  // A clock stepped backwards refills nothing rather than draining the bucket.
  double elapsed = std::max(0.0, now - bucket.at);
  bucket.tokens = std::min(burst_, bucket.tokens + elapsed * rate_);
  bucket.at = std::max(bucket.at, now);
  if (bucket.tokens >= 1.0) {
    bucket.tokens -= 1.0;
    bucket.limited = false;
    return Verdict::allowed;
  }
  bool first = !bucket.limited;
  bucket.limited = true;
  return first ? Verdict::refusedFirst : Verdict::refused;
}

void RateLimiter::ForgetIdle(double now) {
  if (now - lastSweep_ < 1.0) return;
  lastSweep_ = now;
  double refillTime = burst_ / rate_;
  std::erase_if(buckets_, [&](const auto& entry) { return now - entry.second.at >= refillTime; });
  if (buckets_.size() > hardLimit) buckets_.clear();
}

}  // namespace services
