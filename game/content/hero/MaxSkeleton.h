#pragma once
// Max's skeleton: named bones below the hero object, each carrying the
// low-poly part of the body it moves. Clips address bones by their path.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

class MaxSkeleton {
 public:
  static const std::vector<std::string>& Bones();
  // "Hips/Spine/Chest/Head" for "Head".
  static std::string PathOf(const std::string& bone);
  // Builds the bones with their parts under the hero; returns the hips.
  static engine::GameObject* Build(engine::GameObject& hero, int layer);
  // The same bones with another figure's parts: every hero shares Max's
  // skeleton, so his clips play on all of them.
  using PartsFor = std::function<std::shared_ptr<engine::Mesh>(const std::string& bone)>;
  static engine::GameObject* Build(engine::GameObject& hero, int layer, const PartsFor& parts);
};
