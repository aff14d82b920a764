#pragma once
// One contact between a box and another, as reported to the game: a point on
// the first box at the centre of their overlap, and the normal pushing the
// first box away from the other.
#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/OrientedBox.h"

namespace engine {

struct BoxContact {
  glm::vec3 point{0};   // world space, on self's surface facing the other box
  glm::vec3 normal{0};  // unit, from the other box toward self
  float depth = 0;      // overlap along the normal; not above zero when only within the margin

  // Boxes closer than `margin` count as touching, so a box resting exactly on
  // another keeps its contact from one step to the next.
  static std::optional<BoxContact> between(const OrientedBox& self, const OrientedBox& other, float margin);
};

}  // namespace engine
