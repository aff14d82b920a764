#pragma once
// A critically damped spring step toward a target: fast when far, settling
// without overshoot (the camera easing after the hero, a list springing back).
#include <glm/vec3.hpp>

namespace engine {

class SmoothDamp {
 public:
  static float Step(float current, float target, float& velocity, float smoothTime, float deltaTime);
  // Each component on its own, with no wrap-around (angles are plain numbers).
  static glm::vec3 Step(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime);
};

}  // namespace engine
