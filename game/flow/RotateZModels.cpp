/*
 * While startStatus is set, each step adds a turn about local Z, 2 degrees at speed 100 and a 0.02
 * s step, and StopRotate returns to originAngle.
 */
#include "game/flow/RotateZModels.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void RotateZModels::step() {
  if (!startStatus) return;
  const float degrees = speedRotate * engine::Time::fixedDeltaTime();
  transform().setLocalRotation(transform().localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

void RotateZModels::StopRotate() {
  startStatus = false;
  transform().setLocalEulerAngles(originAngle);
}
