#pragma once
// Widgets as the screens use them: boxes placed by an anchor of the parent,
// panels, labels and buttons with a caption, all in reference units.
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/text/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class ScreenKit {
 public:
  struct Place {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 size{100, 100};
    glm::vec2 offset{0, 0};
  };

  // An interface object filling its parent.
  static engine::GameObject* Full(const char* name, engine::Transform* parent);
  static engine::GameObject* Box(const char* name, engine::Transform* parent, const Place& at);
  static engine::Image* Picture(const char* name, engine::Transform* parent, const Place& at, engine::Color color);
  static engine::Text* Label(const char* name, engine::Transform* parent, const Place& at, float fontSize,
                             engine::Color color, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
  // A coloured button with a caption child named "Text".
  static engine::Button* Button(const char* name, engine::Transform* parent, const Place& at, engine::Color color,
                                const std::string& caption, float fontSize = 28);
  static engine::Text* Caption(const engine::Button& button);
};
