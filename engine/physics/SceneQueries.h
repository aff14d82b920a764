#pragma once
// Ray casts and sphere overlaps over the registered boxes.
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace engine {

class ColliderRegistry;

class SceneQueries {
 public:
  // Nearest solid box the ray enters, ignoring triggers, boxes the ray starts
  // in and the layer rays skip.
  static std::optional<RaycastHit> raycast(ColliderRegistry& registry, glm::vec3 origin, glm::vec3 direction,
                                           float maxDistance, std::uint32_t layerMask);
  // Every box, triggers included, that the sphere reaches.
  static std::vector<BoxCollider*> overlapSphere(ColliderRegistry& registry, glm::vec3 centre, float radius,
                                                 std::uint32_t layerMask);
};

}  // namespace engine
