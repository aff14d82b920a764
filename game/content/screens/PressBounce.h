#pragma once
// The press animation of a kit button: it sinks to 92 % while held and
// springs back with a small overshoot when let go, on unscaled time so it
// also moves while the game is paused.
#include "engine/core/Component.h"

class PressBounce : public engine::Component {
 public:
  float pressedScale = 0.92f;

 protected:
  void frame() override;
  void disabled() override;

 private:
  float scale_ = 1;
  float velocity_ = 0;
};
