#pragma once
// A per-frame time line of a windowed run (--frame-trace FILE): where each
// frame's time went (events, the game's update, the scene's draw calls, the
// present that lets a software renderer rasterise), the interval to the
// frame before and the physics steps it ran. The slow hundredth of a run is
// found by sorting this file, not by averaging a profile.
#include <chrono>
#include <string>
#include <vector>

class FrameTrace {
 public:
  using Clock = std::chrono::steady_clock;

  // Marks the render stage's edges from inside the frame loop.
  void Install();
  void Uninstall();

  void FrameBegin() { begin_ = Clock::now(); }
  void EventsDone() { events_ = Clock::now(); }
  void UpdateDone() { update_ = Clock::now(); }
  void Shown(int physicsSteps, bool running);
  // Tab-separated, one line per frame, a header first; false when the file
  // cannot be written (logged by the caller).
  bool Write(const std::string& path) const;

 private:
  struct Row {
    double at, events, logic, render, after, present, interval;
    int steps;
    bool running;
    std::size_t drawCalls, instances;
  };
  static double Ms(Clock::time_point from, Clock::time_point to);

  Clock::time_point start_ = Clock::now();
  Clock::time_point begin_{}, events_{}, renderBegin_{}, renderEnd_{}, update_{}, lastShown_{};
  std::vector<Row> rows_;
};
