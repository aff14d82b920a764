/*
 * Holds a box's local shape, works out its world placement from the transform on each call, and
 * tells the current physics world when the collider comes, goes or changes shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

BoxCollider::BoxCollider(glm::vec3 size, glm::vec3 center, bool trigger)
    : center_(center), size_(size), trigger_(trigger) {}

void BoxCollider::setCenter(glm::vec3 c) {
  center_ = c;
  reshaped();
}

void BoxCollider::setSize(glm::vec3 s) {
  size_ = s;
  reshaped();
}

void BoxCollider::setTrigger(bool on) {
  trigger_ = on;
  reshaped();
}

OrientedBox BoxCollider::worldBox() const {
  return OrientedBox::fromMatrix(transform().localToWorldMatrix(), center_, size_);
}

Aabb BoxCollider::bounds() const { return worldBox().bounds(); }

// The version rises on each setter call, even for an equal value, but the world is told only while
// the collider holds a registry slot.
void BoxCollider::reshaped() {
  ++shapeVersion_;
  if (slot_.index != RegistrySlot::kNone) PhysicsWorld::current().colliderReshaped();
}

void BoxCollider::enabled() { PhysicsWorld::current().addCollider(*this); }

void BoxCollider::disabled() { PhysicsWorld::current().removeCollider(*this); }

}  // namespace engine
