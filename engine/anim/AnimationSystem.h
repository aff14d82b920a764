#pragma once

#include <cstddef>

namespace engine {

class AnimationComponent;

// The animation stage of the frame loop: every enabled clip player and
// animator on an active object, in the order they were enabled.
class AnimationSystem {
 public:
  static void add(AnimationComponent* component);
  static void remove(AnimationComponent* component);
  static void run();
  static std::size_t count();
};

}  // namespace engine
