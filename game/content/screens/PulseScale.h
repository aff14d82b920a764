#pragma once
// A gentle breathing of an interface object's size, on real time, to draw
// the eye to the call to play.
#include "engine/core/Component.h"

class PulseScale : public engine::Component {
 public:
  float amount = 0.07f;
  float speed = 4.5f;  // radians per second

 protected:
  void frame() override;
};
