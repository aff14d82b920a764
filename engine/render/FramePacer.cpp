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
  if (deadline_ == Clock::time_point{}) {
    deadline_ = now + period;
    return deadline_;
  }
  const auto next = deadline_ + period;
  // A frame late by less than a period stays on the grid: its due time has
  // passed, so the next frame starts at once and the following ones make
  // up the lost time. Sleeping a whole period here would halve the rate.
  // Only a real hitch restarts the schedule, so nothing bursts to catch up.
  deadline_ = now > next + period ? now : next;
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
