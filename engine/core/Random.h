#pragma once
// The one seedable random source of the game. Integer ranges exclude the
// top, real ranges include both ends. The generator is our own (xoshiro128**)
// so a seed gives the same run on every platform and standard library.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void seed(std::uint64_t seed);
  static int range(int min, int maxExclusive);
  static float range(float min, float maxInclusive);
  static float value();  // [0, 1]
  static std::uint32_t next();
};

}  // namespace engine
