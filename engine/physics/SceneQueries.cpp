/*
 * Answers ray and sphere queries in two stages: the registry names candidates for a box drawn
 * around the query, then BoxQueries tests each candidate's own box. Both queries filter by layer
 * mask, but only the ray skips triggers.
 */
#include "engine/physics/SceneQueries.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Layers.h"
#include "engine/physics/BoxQueries.h"
#include "engine/physics/ColliderRegistry.h"

namespace engine {
namespace {

// An unlimited ray still needs finite bounds to walk the broad phase.
constexpr float kLongestRay = 1e5f;

// The range test comes first because shifting a 32-bit value by a negative count or by 32 and more
// is undefined; such a layer matches no mask.
bool inMask(int layer, std::uint32_t mask) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }

}  // namespace

std::optional<RaycastHit> SceneQueries::raycast(ColliderRegistry& registry, glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, std::uint32_t layerMask) {
  float length = glm::length(direction);
  // The negated comparison also turns away a NaN distance.
  if (length == 0 || !(maxDistance > 0)) return std::nullopt;
  glm::vec3 dir = direction / length;
  float reach = std::min(maxDistance, kLongestRay);
  glm::vec3 end = origin + dir * reach;
  // Sorted per axis, since a ray may run backwards: from z 5 to z -5 the bounds are -5 to 5.
  Aabb area{glm::min(origin, end), glm::max(origin, end)};
  layerMask &= ~(1u << Layers::IgnoreRaycast);
  std::optional<RaycastHit> best;
  for (ColliderRegistry::Id id : registry.candidates(area)) {
    const ColliderEntry& e = registry.entry(id);
    if (e.collider->isTrigger()) continue;
    int layer = e.collider->gameObject().layer();
    if (!inMask(layer, layerMask)) continue;
    // The best distance so far becomes the limit for later boxes, so after a hit at 4 the next box
    // is tested only up to 4.
    auto hit = BoxQueries::raycast(e.box(), origin, dir, best ? best->distance : reach);
    if (!hit) continue;
    best = RaycastHit{origin + dir * hit->distance, hit->normal, hit->distance, Ref<BoxCollider>(e.collider), layer};
  }
  return best;
}

std::vector<BoxCollider*> SceneQueries::overlapSphere(ColliderRegistry& registry, glm::vec3 centre, float radius,
                                                      std::uint32_t layerMask) {
  std::vector<BoxCollider*> out;
  if (radius < 0) return out;
  for (ColliderRegistry::Id id : registry.candidates(Aabb::around(centre, glm::vec3(radius)))) {
    const ColliderEntry& e = registry.entry(id);
    if (inMask(e.collider->gameObject().layer(), layerMask) && BoxQueries::overlapsSphere(e.box(), centre, radius))
      out.push_back(e.collider);
  }
  return out;
}

}  // namespace engine
