#pragma once
// Holds the frame rate to a target by sleeping, never spinning: each frame
// is due one period after the last; a frame that ran late starts a new
// schedule instead of rushing the next ones to catch up.
#include <chrono>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  explicit FramePacer(int targetFps = 60);

  // 0 or below: no pacing. Setting the same rate again keeps the schedule,
  // so it can be set every frame from Application::targetFrameRate().
  void setTargetFps(int fps);
  int targetFps() const { return fps_; }
  // Sleeps until the next frame is due and returns the time slept.
  Clock::duration wait();
  // The deadline after the frame ending at `now` (for tests).
  Clock::time_point nextDeadline(Clock::time_point now);

 private:
  int fps_ = 60;
  Clock::time_point deadline_{};
};

}  // namespace engine
