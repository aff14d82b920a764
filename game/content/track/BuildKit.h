#pragma once
// Small helpers shared by the builders that turn level data into objects.
#include <algorithm>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"

namespace buildkit {

// The layer of that name, or Default when the game has not named it.
inline int Layer(const char* name) { return std::max(0, engine::Layers::nameToLayer(name)); }

inline engine::GameObject* Child(const char* name, engine::Transform* parent, glm::vec3 at = {}) {
  engine::GameObject* o = engine::GameObject::create(name, parent);
  o->transform().setLocalPosition(at);
  return o;
}

}  // namespace buildkit
