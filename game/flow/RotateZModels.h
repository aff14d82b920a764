#pragma once
// Turns a board thumbnail about its own Z axis while it is the chosen one.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class RotateZModels : public engine::Component {
 public:
  float speedRotate = 100;  // degrees per second
  bool startStatus = false;
  glm::vec3 originAngle{0, 0, 0};

  void StartRotate() { startStatus = true; }
  void StopRotate();

 protected:
  void step() override;
};
