#pragma once
// Ray and sphere tests against a single box, for the scene queries.
#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/OrientedBox.h"

namespace engine {

struct BoxRayHit {
  float distance = 0;
  glm::vec3 normal{0};  // outward normal of the face hit
};

class BoxQueries {
 public:
  // Where a ray of unit direction enters the box within maxDistance. A ray
  // that starts inside the box does not see it: the ground checks start
  // inside the hero's own box, and a ray restarted just below a hit point
  // must find the next surface down.
  static std::optional<BoxRayHit> raycast(const OrientedBox& box, glm::vec3 origin, glm::vec3 direction,
                                          float maxDistance);
  static bool overlapsSphere(const OrientedBox& box, glm::vec3 centre, float radius);
};

}  // namespace engine
