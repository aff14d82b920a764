#pragma once
// The body that moves its object (the hero) under gravity and velocity, with
// the BoxColliders on its object and below it as its shape. Each physics step
// it is integrated, its contacts are taken, and unless kinematic or asleep
// it is pushed out of solid boxes along the contact normal, within the x/y
// plane only.
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/RegistrySlot.h"

namespace engine {

enum class ForceMode {
  Force,           // mass × acceleration, spread over the next step
  Acceleration,    // spread over the next step, whatever the mass
  Impulse,         // at once, divided by the mass
  VelocityChange,  // at once, whatever the mass
};

// Axes the body may not move along or turn about.
enum RigidbodyConstraints : std::uint32_t {
  FreezeNone = 0,
  FreezePositionX = 1u << 0,
  FreezePositionY = 1u << 1,
  FreezePositionZ = 1u << 2,
  FreezeRotationX = 1u << 3,
  FreezeRotationY = 1u << 4,
  FreezeRotationZ = 1u << 5,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

class Rigidbody : public Component {
 public:
  glm::vec3 velocity() const { return velocity_; }
  void setVelocity(glm::vec3 v);
  // Radians per second about each world axis.
  glm::vec3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(glm::vec3 w);
  void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

  // A kinematic body is moved only by whoever sets its transform; it is never
  // pushed, yet its contacts are still reported.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool on) { kinematic_ = on; }
  bool useGravity() const { return gravity_; }
  void setUseGravity(bool on) { gravity_ = on; }
  // Kept for the presentation: the body's pose changes once per step.
  bool interpolate() const { return interpolate_; }
  void setInterpolate(bool on) { interpolate_ = on; }
  float mass() const { return mass_; }
  void setMass(float m) { mass_ = m > 0 ? m : 1; }
  std::uint32_t constraints() const { return constraints_; }
  void setConstraints(std::uint32_t c) { constraints_ = c; }

  // A sleeping body is not moved until woken; setting its velocity or adding a
  // force wakes it. Its contacts are still reported.
  void sleep() { asleep_ = true; }
  void wakeUp() { asleep_ = false; }
  bool isSleeping() const { return asleep_; }

  // For the physics step: the velocity gravity and pending forces give for
  // one step, before any contact (clears the pending forces), and the
  // velocity left after the contacts.
  glm::vec3 takeStepVelocity(glm::vec3 gravity, float dt);
  void setStepResult(glm::vec3 v) { velocity_ = v; }
  RegistrySlot& registrySlot() { return slot_; }

 protected:
  void enabled() override;
  void disabled() override;

 private:
  glm::vec3 velocity_{0};
  glm::vec3 angularVelocity_{0};
  glm::vec3 pendingAcceleration_{0};
  float mass_ = 1;
  std::uint32_t constraints_ = FreezeNone;
  bool kinematic_ = false;
  bool gravity_ = true;
  bool interpolate_ = false;
  bool asleep_ = false;
  RegistrySlot slot_;
};

}  // namespace engine
