/*
 * Tests one box against a ray or a sphere by working from the box's own frame, where opposite
 * faces lie at plus and minus the half extents.
 */
#include "engine/physics/BoxQueries.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <limits>

namespace engine {

std::optional<BoxRayHit> BoxQueries::raycast(const OrientedBox& box, glm::vec3 origin, glm::vec3 direction,
                                             float maxDistance) {
  glm::vec3 from = box.toLocal(origin);
  glm::vec3 dir = glm::transpose(box.axes) * direction;
  float enter = 0, leave = maxDistance;
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces never crosses them, so it misses unless it already runs
    // between them. Dividing by dir here would give infinities or NaN.
    if (std::abs(dir[i]) < 1e-12f) {
      if (std::abs(from[i]) > box.half[i]) return std::nullopt;
      continue;
    }
    float t1 = (-box.half[i] - from[i]) / dir[i];
    float t2 = (box.half[i] - from[i]) / dir[i];
    if (t1 > t2) std::swap(t1, t2);
    // With half 1, from -3 and dir 1, the faces are crossed at 2 and 4, so enter becomes 2. Faces
    // behind the origin give a negative t1 and never set enterAxis.
    if (t1 > enter) {
      enter = t1;
      enterAxis = i;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return std::nullopt;
  }
  if (enterAxis < 0) return std::nullopt;  // no face crossed: the ray starts inside
  glm::vec3 normal = box.axes[enterAxis] * (dir[enterAxis] > 0 ? -1.f : 1.f);
  return BoxRayHit{enter, normal};
}

bool BoxQueries::overlapsSphere(const OrientedBox& box, glm::vec3 centre, float radius) {
  glm::vec3 gap = box.closestPoint(centre) - centre;
  return glm::dot(gap, gap) <= radius * radius;
}

}  // namespace engine
