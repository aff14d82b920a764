/*
 * Maps the setting linearly to whole pixels: 0 gives 10, 47 gives 0.6 rounded to 1, 100 gives -10.
 */
#include "game/flow/SwipeSensitivity.h"

#include <cmath>

int SwipeSensitivity::Delta(int valueSensitivity) {
  return static_cast<int>(std::nearbyint((50.0 - valueSensitivity) / 10.0 * 2.0));
}
