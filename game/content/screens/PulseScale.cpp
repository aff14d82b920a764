/*
 * Sets width and height from one sine, 0.93 to 1.07 by default.
 */
#include "game/content/screens/PulseScale.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void PulseScale::frame() {
  const float s = 1 + amount * std::sin(engine::Time::unscaledTime() * speed);
  transform().setLocalScale({s, s, 1});
}
