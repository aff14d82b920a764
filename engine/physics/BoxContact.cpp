#include "engine/physics/BoxContact.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/physics/BoxPair.h"
#include "engine/physics/OverlapRegion.h"

namespace engine {
namespace {

// Distance from a point inside the box (local frame) to its surface along a direction.
float distanceToSurface(glm::vec3 from, glm::vec3 direction, glm::vec3 half) {
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    if (std::abs(direction[i]) < 1e-6f) continue;
    float wall = direction[i] > 0 ? half[i] : -half[i];
    best = std::min(best, (wall - from[i]) / direction[i]);
  }
  return best == std::numeric_limits<float>::max() ? 0.f : std::max(best, 0.f);
}

}  // namespace

std::optional<BoxContact> BoxContact::between(const OrientedBox& self, const OrientedBox& other, float margin) {
  BoxPair pair(self, other);
  if (!pair.touching(margin)) return std::nullopt;
  auto region = OverlapRegion::inFrameOf(self, other.inflated(margin));
  if (!region) return std::nullopt;
  // The overlap's centre moved onto self's face toward the other box: a
  // shallow or a deep overlap then read the same against the box's extents.
  glm::vec3 towardOther = glm::transpose(self.axes) * -pair.normal();
  glm::vec3 centre = region->centre();
  glm::vec3 local = centre + towardOther * distanceToSurface(centre, towardOther, self.half);
  return BoxContact{self.toWorld(local), pair.normal(), pair.penetration()};
}

}  // namespace engine
