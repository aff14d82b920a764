/*
 * Turns forces and gravity into a velocity, and registers the body with the current PhysicsWorld
 * while it is enabled. Force and Acceleration gather in pendingAcceleration_ until
 * takeStepVelocity spends them; the other two modes change velocity_ at once.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

glm::vec3 withoutFrozen(glm::vec3 v, std::uint32_t constraints) {
  if (constraints & FreezePositionX) v.x = 0;
  if (constraints & FreezePositionY) v.y = 0;
  if (constraints & FreezePositionZ) v.z = 0;
  return v;
}

}  // namespace

void Rigidbody::setVelocity(glm::vec3 v) {
  velocity_ = v;
  asleep_ = false;
}

void Rigidbody::setAngularVelocity(glm::vec3 w) {
  angularVelocity_ = w;
  asleep_ = false;
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: pendingAcceleration_ += force / mass_; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: velocity_ += force / mass_; break;
    case ForceMode::VelocityChange: velocity_ += force; break;
  }
  asleep_ = false;
}

// Clears the pending sum, so a force acts for one step only. With gravity -10 on y and dt 0.02, a
// resting body gets y velocity -0.2. Frozen axes are zeroed last, which also drops a velocity set
// on them directly.
glm::vec3 Rigidbody::takeStepVelocity(glm::vec3 gravity, float dt) {
  glm::vec3 a = pendingAcceleration_ + (gravity_ ? gravity : glm::vec3(0));
  pendingAcceleration_ = glm::vec3(0);
  velocity_ = withoutFrozen(velocity_ + a * dt, constraints_);
  return velocity_;
}

void Rigidbody::enabled() { PhysicsWorld::current().addBody(*this); }

void Rigidbody::disabled() { PhysicsWorld::current().removeBody(*this); }

}  // namespace engine
