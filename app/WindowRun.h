#pragma once
#include <string>

struct AppOptions;

// Plays in a window until it is closed. Returns false when no window could be
// opened (the caller runs headless instead).
bool RunWindow(const AppOptions& options, int& exitCode);
// Renders frame N (default 30) to a PNG and returns the exit code. Works
// without a display through SDL's offscreen driver.
int RunScreenshot(const AppOptions& options);
