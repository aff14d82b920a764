#pragma once
// Spins a flat picture (a glow, a halo) in its own plane at a steady rate.
#include "engine/core/Component.h"

class RotateQuads : public engine::Component {
 public:
  float speedRotate = 100;  // degrees per second

 protected:
  void step() override;
};
