#pragma once
// What a ray cast found: where, on which box, and the box's object.
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

struct RaycastHit {
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
  Ref<BoxCollider> collider;
  int layer = 0;  // of the collider's object, when the ray hit it

  GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
  template <class T>
  T* getComponent() const {
    return collider ? collider->gameObject().getComponent<T>() : nullptr;
  }
};

}  // namespace engine
