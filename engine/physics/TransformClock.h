#pragma once
// Tells whether any transform in the process moved since the last reading,
// from the shared counter every move of a transform advances.
#include <cstdint>

namespace engine {

class TransformClock {
 public:
  // True when no transform moved since the previous call (false the first time).
  bool unchangedSinceLast();
  // Takes a reading without judging it: changes up to now are accounted for.
  void settle();

 private:
  std::uint64_t last_ = 0;
};

}  // namespace engine
