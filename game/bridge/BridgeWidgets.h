#pragma once
// The few widgets the host's desktop screens are made of, in reference
// units on a canvas of their own above the game's pages.
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/text/TextAnchor.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class BridgeWidgets {
 public:
  // A root object with a canvas drawn (and hit) above the canvases below `sortOrder`.
  static engine::GameObject* Layer(const char* name, int sortOrder);
  static engine::Image* Panel(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size,
                              glm::vec2 offset, engine::Color color);
  // A panel filling its parent.
  static engine::Image* Cover(const char* name, engine::Transform* parent, engine::Color color);
  static engine::Text* Label(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size,
                             glm::vec2 offset, float fontSize, engine::Color color,
                             engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
  static engine::Button* Button(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size,
                                glm::vec2 offset, engine::Color color, const std::string& caption, float fontSize);
  // A white disc (paint it with the image colour).
  static engine::Sprite Disc();
};
