#include "game/content/screens/PressBounce.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"

void PressBounce::frame() {
  auto* control = gameObject().getComponent<engine::Selectable>();
  const float target = control && control->isPressed() ? pressedScale : 1.f;
  const float dt = std::min(engine::Time::unscaledDeltaTime(), 1.f / 20);
  // A stiff, lightly damped spring: quick to sink, a little bounce on release.
  constexpr float kStiffness = 900, kDamping = 22;
  velocity_ += ((target - scale_) * kStiffness - velocity_ * kDamping) * dt;
  scale_ += velocity_ * dt;
  transform().setLocalScale({scale_, scale_, 1});
}

void PressBounce::disabled() {
  scale_ = 1;
  velocity_ = 0;
  transform().setLocalScale({1, 1, 1});
}
