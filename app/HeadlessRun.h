#pragma once
// Runs the game without a window at a fixed frame time and reports the run.
#include <chrono>
#include <string>

struct HeadlessReport {
  int frames = 0;
  double gameSeconds = 0;
  unsigned long long steps = 0;
  double wallMillisPerFrame = 0;
  // The first frame of the interactive menu: real seconds since the process
  // started, and game seconds; negative when the run never got there.
  double menuWallSeconds = -1, menuGameSeconds = -1;
  std::string extra;  // lines a caller adds to the report
  std::string text() const;
};

// `realTime` holds the frames to the clock (a race against another process
// runs in real time); otherwise they run as fast as they can.
HeadlessReport RunHeadless(int frames, std::chrono::steady_clock::time_point processStart, float frameTime = 1.f / 60.f,
                           bool realTime = false);
