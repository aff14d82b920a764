#include "game/content/screens/PressBounce.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"

void PressBounce::frame() {
  auto* control = gameObject().getComponent<engine::Selectable>();
  const float target = control && control->isPressed() ? pressedScale : 1.f;
  // A stiff, lightly damped spring: quick to sink, a little bounce on release.
  // Stepped at most 1/120 s at a time: in one step of a slow frame (from
  // about 1/25 s) this spring gains energy and the button swells off the screen.
  constexpr float kStiffness = 900, kDamping = 22, kMaxStep = 1.f / 120;
  float left = std::min(engine::Time::unscaledDeltaTime(), 1.f / 20);
  while (left > 0) {
    const float dt = std::min(left, kMaxStep);
    velocity_ += ((target - scale_) * kStiffness - velocity_ * kDamping) * dt;
    scale_ += velocity_ * dt;
    left -= dt;
  }
  transform().setLocalScale({scale_, scale_, 1});
}

void PressBounce::disabled() {
  scale_ = 1;
  velocity_ = 0;
  transform().setLocalScale({1, 1, 1});
}
