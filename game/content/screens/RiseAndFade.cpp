/*
 * Moves, scales and fades its object by an age summed on the unscaled clock, which ignores slowed
 * or paused game time.
 */
#include "game/content/screens/RiseAndFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void RiseAndFade::started() { startY_ = transform().localPosition().y; }

void RiseAndFade::frame() {
  age_ += engine::Time::unscaledDeltaTime();
  const float t = std::clamp(age_ / std::max(lifetime, 0.01f), 0.f, 1.f);
  glm::vec3 p = transform().localPosition();
  // Uses the raw age, not t, so the climb goes on past the lifetime.
  p.y = startY_ + rise * age_;
  transform().setLocalPosition(p);
  // Scale climbs from 0.6 towards 1.05 in the first quarter, then eases from 1.0375 to 1.
  const float pop = t < 0.25f ? 0.6f + 1.8f * t : 1.05f - 0.05f * t;
  transform().setLocalScale({pop, pop, 1});
  for (auto* text : gameObject().getComponentsInChildren<engine::Text>(false)) text->color.a = 1 - t * t;
}
