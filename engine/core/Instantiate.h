#pragma once
#include <glm/vec3.hpp>

namespace engine {

class GameObject;
class Transform;

// Deep-copies a template or a live object into the running scene as
// "<name>(Clone)". Handles inside the copy that pointed into the source tree
// point to their counterparts in the copy. The copy is active unless the
// source root is inactive; its creation and enable hooks run inside the call.
GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& source, glm::vec3 position, glm::vec3 eulerDegrees,
                        Transform* parent = nullptr);

}  // namespace engine
