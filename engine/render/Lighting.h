#pragma once
// One sun and a sky–ground ambient: faces turned up catch the sky's tint,
// faces turned down the ground's, which keeps the flat-shaded sides of a
// low-poly model apart without a second light.
#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine {

struct Lighting {
  glm::vec3 direction{-0.35f, -0.8f, 0.45f};  // the way the light travels
  Color color = Color::rgb255(255, 244, 226);
  float intensity = 0.85f;
  Color skyAmbient = Color::rgb255(150, 170, 200);
  Color groundAmbient = Color::rgb255(95, 85, 80);
  bool operator==(const Lighting&) const = default;
};

}  // namespace engine
