#pragma once
// Rounding to the nearest whole number with halves to the even neighbour,
// the rule every rounded count of the track follows.
#include <cmath>

inline int RoundHalfEven(float value) {
  const float down = std::floor(value);
  const float rest = value - down;
  int result = static_cast<int>(down);
  if (rest > 0.5f || (rest == 0.5f && result % 2 != 0)) ++result;
  return result;
}
