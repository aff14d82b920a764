#pragma once
// The distant view of each ordinary theme, beyond the end of the street:
// rolling hills with an old clock tower, a harbour mouth with a lighthouse
// and cranes, or a lit skyline under the moon. Seen through the haze.
#include "game/content/track/ThemeData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BackdropBuilder {
 public:
  static engine::GameObject* Build(const ThemeData& theme, engine::Transform* parent);
};
