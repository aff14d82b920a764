/*
 * Compares the shared transform stamp with the last reading; both methods replace it, and 0 means
 * none yet.
 */
#include "engine/physics/TransformClock.h"

#include "engine/core/Transform.h"

namespace engine {

void TransformClock::settle() { last_ = Transform::globalStamp(); }

bool TransformClock::unchangedSinceLast() {
  std::uint64_t now = Transform::globalStamp();
  bool unchanged = last_ != 0 && now == last_;
  last_ = now;
  return unchanged;
}

}  // namespace engine
