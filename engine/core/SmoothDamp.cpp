/*
 * Moves a value toward its target by one time step of a damped spring. The caller keeps velocity
 * between calls, as each step reads and updates it.
 */
#include "engine/core/SmoothDamp.h"

#include <algorithm>

namespace engine {

float SmoothDamp::Step(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Keeps the division below away from zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x): for x = 1 it is 1 / 2.715, about 0.368.
  const float k = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * k;
  float next = target + (change + temp) * k;
  // Never past the target: arrive and stop there.
  if ((current < target && next > target) || (current > target && next < target)) {
    next = target;
    velocity = 0;
  }
  return next;
}

glm::vec3 SmoothDamp::Step(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                           float deltaTime) {
  glm::vec3 out;
  for (int i = 0; i < 3; ++i) out[i] = Step(current[i], target[i], velocity[i], smoothTime, deltaTime);
  return out;
}

}  // namespace engine
