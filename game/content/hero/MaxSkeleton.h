#pragma once
// Max's skeleton: named bones below the hero object, each carrying the
// low-poly part of the body it moves. Clips address bones by their path.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class MaxSkeleton {
 public:
  static const std::vector<std::string>& Bones();
  // "Hips/Spine/Chest/Head" for "Head".
  static std::string PathOf(const std::string& bone);
  // Builds the bones with their parts under the hero; returns the hips.
  static engine::GameObject* Build(engine::GameObject& hero, int layer);
};
