/*
 * Owns the boxes, bodies, contacts and gravity of the one world and sets the order of a step: sync
 * the placements, step the bodies, then deliver contact events. Raycasts and sphere queries sync
 * first too, so they see transforms moved since the last step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BodyStepper.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SceneQueries.h"

namespace engine {

PhysicsWorld& PhysicsWorld::current() {
  static PhysicsWorld world;
  return world;
}

PhysicsWorld::PhysicsWorld() {
  Loop::addSystem(Stage::Physics, "physics", [] { current().step(); });
  World::addResetHook("physics", [] { current().reset(); });
}

void PhysicsWorld::addBody(Rigidbody& b) {
  if (std::find(bodies_.begin(), bodies_.end(), &b) != bodies_.end()) return;
  bodies_.push_back(&b);
  ++bodiesVersion_;
}

void PhysicsWorld::removeBody(Rigidbody& b) {
  std::erase(bodies_, &b);
  // The new version makes the next sync look up each box's owner again, so no entry keeps pointing
  // at the removed body.
  ++bodiesVersion_;
}

void PhysicsWorld::step() {
  sync();
  BodyStepper stepper(colliders_, contacts_, gravity_, Time::fixedDeltaTime());
  // Walks a copy, so a change to bodies_ on the way cannot invalidate the loop.
  for (Rigidbody* b : std::vector<Rigidbody*>(bodies_)) {
    stepper.step(*b);
    // Done after each body, so the next one meets these boxes at their new places.
    colliders_.followBody(*b);
  }
  // Only the bodies moved since the sync, and their boxes followed them;
  // the game's reactions below may move anything again.
  colliders_.settle();
  contacts_.finishStep();
}

void PhysicsWorld::reset() {
  // Objects are already gone, dropped without hooks: forget, do not touch.
  colliders_.clear();
  contacts_.clear();
  bodies_.clear();
  // Counts on instead of restarting, so the version from before the reset is not mistaken for the
  // current one.
  ++bodiesVersion_;
  gravity_ = {0, -9.81f, 0};
}

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                std::uint32_t mask) {
  sync();
  return SceneQueries::raycast(colliders_, origin, direction, maxDistance, mask);
}

std::vector<BoxCollider*> PhysicsWorld::overlapSphere(glm::vec3 centre, float radius, std::uint32_t mask) {
  sync();
  return SceneQueries::overlapSphere(colliders_, centre, radius, mask);
}

}  // namespace engine
