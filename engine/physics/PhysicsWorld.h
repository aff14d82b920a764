#pragma once
// The simulation behind the Physics facade: the registered bodies and boxes,
// the contacts between them, and the step the frame loop runs after the
// components' step hooks. It installs itself into the loop the first time it
// is used and forgets everything on World::reset.
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class BoxCollider;
class Rigidbody;

class PhysicsWorld {
 public:
  static PhysicsWorld& current();

  void addCollider(BoxCollider& c) { colliders_.add(c); }
  void removeCollider(BoxCollider& c) { colliders_.remove(c); }
  void colliderReshaped() { colliders_.reshaped(); }
  void addBody(Rigidbody& b);
  void removeBody(Rigidbody& b);

  void step();
  void reset();

  glm::vec3 gravity() const { return gravity_; }
  void setGravity(glm::vec3 g) { gravity_ = g; }

  std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t mask);
  std::vector<BoxCollider*> overlapSphere(glm::vec3 centre, float radius, std::uint32_t mask);

 private:
  PhysicsWorld();
  void sync() { colliders_.sync(bodies_, bodiesVersion_); }

  ColliderRegistry colliders_;
  ContactTracker contacts_;
  std::vector<Rigidbody*> bodies_;
  std::uint64_t bodiesVersion_ = 1;
  glm::vec3 gravity_{0, -9.81f, 0};
};

}  // namespace engine
