#pragma once
// The key price of the next revive: 2 to the power of the revives already
// used in this run. Free video revives count too, so the exponent has no
// bound of its own; past what a key count can hold the price simply stays
// out of reach instead of overflowing.
#include <cstdint>
#include <limits>

class RevivePrice {
 public:
  static std::int64_t Keys(int timeSaveMe) {
    if (timeSaveMe <= 0) return 1;
    if (timeSaveMe >= 62) return std::numeric_limits<std::int64_t>::max();
    return std::int64_t{1} << timeSaveMe;
  }
};
