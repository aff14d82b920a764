#pragma once
// Holds the frame rate to a target by sleeping, never spinning: each frame
// is due one period after the last. A late frame is followed by the next at
// once and the schedule holds, so the average rate stays at the target while
// the average work fits a period; a hitch of more than a period starts a new
// schedule instead of bursting frames to catch up.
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
  // The deadline after the frame ending at `now`; at or before `now` means
  // the next frame starts at once (for tests).
  Clock::time_point nextDeadline(Clock::time_point now);

 private:
  int fps_ = 60;
  Clock::time_point deadline_{};
};

}  // namespace engine
