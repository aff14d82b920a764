#pragma once
// The frame every kit dialog shares: a stretched root under the dialogs'
// layer with the open/close animation, a veil that swallows presses beside
// the panel, the rounded panel "Panel", a ribbon title and, when asked, a
// round close button in the panel's corner.
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

struct DialogFrame {
  engine::GameObject* root = nullptr;
  engine::Transform* panel = nullptr;
  engine::Text* title = nullptr;
  engine::Button* close = nullptr;

  // Built inactive: a dialog shows only when opened.
  static DialogFrame Build(engine::Transform* dialogs, const char* name, glm::vec2 size, bool closeButton);
};
