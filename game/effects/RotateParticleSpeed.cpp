#include "game/effects/RotateParticleSpeed.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

float RotateParticleSpeed::AngleFor(int width, int height) const {
  // Whole-number aspect on purpose: a portrait screen is 0, a landscape one 1 or more.
  const int q = height == 0 ? 0 : width / height;
  const float angle = (-120.f - numChange) + numChange * static_cast<float>(q) * 1.6666666f;
  return std::clamp(angle, -135.f, -110.f);
}

void RotateParticleSpeed::frame() {
  const glm::ivec2 screen = engine::Input::screenSize();
  transform().setEulerAngles({0.f, AngleFor(screen.x, screen.y), 0.f});
}
