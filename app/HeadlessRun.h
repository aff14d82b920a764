#pragma once
// Runs the game without a window at a fixed frame time and reports the run.
#include <string>

struct HeadlessReport {
  int frames = 0;
  double gameSeconds = 0;
  unsigned long long steps = 0;
  double wallMillisPerFrame = 0;
  std::string extra;  // lines a caller adds to the report
  std::string text() const;
};

HeadlessReport RunHeadless(int frames, float frameTime = 1.f / 60.f);
