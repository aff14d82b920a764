#include "engine/render/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(int targetFps) { setTargetFps(targetFps); }

void FramePacer::setTargetFps(int fps) {
  if (fps == fps_ && deadline_ != Clock::time_point{}) return;  // keep the running schedule
  fps_ = fps;
  deadline_ = {};
}

FramePacer::Clock::time_point FramePacer::nextDeadline(Clock::time_point now) {
  if (fps_ <= 0) return now;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps_));
  if (deadline_ == Clock::time_point{} || now > deadline_ + period) {
    deadline_ = now + period;  // first frame, or more than a frame late
  } else {
    deadline_ += period;
  }
  return deadline_;
}

FramePacer::Clock::duration FramePacer::wait() {
  const auto now = Clock::now();
  const auto due = nextDeadline(now);
  if (due <= now) return Clock::duration::zero();
  std::this_thread::sleep_until(due);
  return due - now;
}

}  // namespace engine
