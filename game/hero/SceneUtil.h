#pragma once
// Attaching a carried model to a bone of a hero's skeleton.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SceneUtil {
 public:
  // A copy of itemAdd named nameItem on the bone its placement for codeBody
  // names, or none when the model has no placement for that body or the hero
  // no such bone.
  static engine::GameObject* SetModelUseItem(engine::Transform* tran, const std::string& codeBody,
                                             const engine::GameObject* itemAdd, const std::string& nameItem,
                                             bool autoScale);
};
