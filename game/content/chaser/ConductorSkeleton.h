#pragma once
// The conductor's skeleton. Its bones carry the same names and hierarchy as
// Max's, so clips written as whole-body poses drive either figure; the rest
// offsets are the conductor's own, broader in the shoulders.
namespace engine {
class GameObject;
}

class ConductorSkeleton {
 public:
  // Builds the bones with their parts under the chaser; returns the hips.
  static engine::GameObject* Build(engine::GameObject& chaser, int layer);
};
