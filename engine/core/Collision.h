#pragma once
// Contact data handed to components by the physics module.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

struct ContactPoint {
  glm::vec3 point{0};
  glm::vec3 normal{0};
};

struct Collision {
  Ref<Component> collider;       // the receiving side's own box
  Ref<Component> otherCollider;  // the box it touches
  Ref<GameObject> gameObject;    // the object of the other box
  std::vector<ContactPoint> contacts;
  glm::vec3 relativeVelocity{0};
};

}  // namespace engine
