/*
 * Adds a small turn on each physics step, multiplied on the right so the axis is the picture's own
 * z.
 */
#include "game/effects/RotateQuads.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateQuads::step() {
  const float degrees = speedRotate * engine::Time::fixedDeltaTime();
  transform().setLocalRotation(transform().localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}
