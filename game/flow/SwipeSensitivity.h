#pragma once
// How the sensitivity setting (0..100) shifts the swipe thresholds: a higher
// setting lowers them, 50 leaves the scene's values.
class SwipeSensitivity {
 public:
  // Reference pixels added to both thresholds.
  static int Delta(int valueSensitivity);
};
