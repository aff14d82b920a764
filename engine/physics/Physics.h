#pragma once
// Scene queries and global settings of the physics module.
//   auto hit = engine::Physics::raycast(from, {0, -1, 0});
//   for (engine::BoxCollider* c : engine::Physics::overlapSphere(p, 15, barriers)) ...
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  // The nearest solid box along the ray on a layer of the mask. Triggers, the
  // "Ignore Raycast" layer and boxes the ray starts inside are looked through.
  static std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kUnlimited,
                                           std::uint32_t layerMask = Layers::all);
  // Every box on a layer of the mask that the sphere reaches, triggers included.
  static std::vector<BoxCollider*> overlapSphere(glm::vec3 centre, float radius, std::uint32_t layerMask = Layers::all);

  static glm::vec3 gravity();
  static void setGravity(glm::vec3 g);
  // Runs one step now, outside the frame loop (benchmarks, tools).
  static void simulate();
};

}  // namespace engine
