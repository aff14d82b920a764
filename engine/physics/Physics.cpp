/*
 * Forwards each call to the single PhysicsWorld; even reading gravity creates that world, and
 * installs it in the loop, if nothing has used it before.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           std::uint32_t layerMask) {
  return PhysicsWorld::current().raycast(origin, direction, maxDistance, layerMask);
}

std::vector<BoxCollider*> Physics::overlapSphere(glm::vec3 centre, float radius, std::uint32_t layerMask) {
  return PhysicsWorld::current().overlapSphere(centre, radius, layerMask);
}

glm::vec3 Physics::gravity() { return PhysicsWorld::current().gravity(); }

void Physics::setGravity(glm::vec3 g) { PhysicsWorld::current().setGravity(g); }

// The contact events of the step are delivered before this returns.
void Physics::simulate() { PhysicsWorld::current().step(); }

}  // namespace engine
