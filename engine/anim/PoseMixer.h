#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"
#include "engine/core/Ref.h"

namespace engine {

class ClipBinding;
class Component;
class Transform;

// Blends the poses of the clips playing on one object by weight and writes
// the result. Where the weights add up to less than one, the rest is the
// pose the object already had.
class PoseMixer {
 public:
  void add(const ClipBinding& binding, float time, float weight);
  void apply();

 private:
  struct Entry {
    Transform* transform;
    AnimatedProperty property;
    const std::string* channel;
    const std::vector<Ref<Component>>* receivers;
    glm::vec3 vector{0.0f};
    glm::quat rotation{0, 0, 0, 0};
    float value = 0.0f;
    float weight = 0.0f;
  };
  Entry& entry(Transform* transform, AnimatedProperty property, const std::string& channel,
               const std::vector<Ref<Component>>* receivers);
  static void write(const Entry& e);

  std::vector<Entry> entries_;
};

}  // namespace engine
