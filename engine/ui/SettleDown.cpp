/*
 * Drops a box to restY under gravity, one fixed step at a time, and stops it exactly there.
 */
#include "engine/ui/SettleDown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SettleDown::SetRest(float y) {
  restY = y;
  // A floor raised under the box lifts it at once: boxes never overlap.
  auto* rect = gameObject().getComponent<RectTransform>();
  if (!rect) return;
  glm::vec2 p = rect->anchoredPosition();
  if (p.y < restY) rect->setAnchoredPosition({p.x, restY});
}

bool SettleDown::resting() const {
  auto* rect = gameObject().getComponent<RectTransform>();
  // The exact comparison works because landing assigns restY itself.
  return !rect || (speed == 0 && rect->anchoredPosition().y == restY);
}

void SettleDown::step() {
  auto* rect = gameObject().getComponent<RectTransform>();
  if (!rect) return;
  glm::vec2 p = rect->anchoredPosition();
  // A pushed box on the floor has a positive speed, so it passes on to the fall and is stopped
  // below.
  if (p.y <= restY && speed <= 0) {
    speed = 0;
    if (p.y != restY) rect->setAnchoredPosition({p.x, restY});
    return;
  }
  const float dt = Time::fixedDeltaTime();
  speed += gravity * dt;
  // From rest, with gravity 6000 and a step of 0.02, the speed becomes 120 and the box drops 2.4.
  p.y -= speed * dt;
  if (p.y <= restY) {
    p.y = restY;
    speed = 0;
  }
  rect->setAnchoredPosition(p);
}

}  // namespace engine
