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
class RoundedPanel;
enum class Icon;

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

  // --- The kit: the finished look every screen shares ---------------------
  // The palette of the screens.
  struct Colors {
    static engine::Color Panel();  // dialog body, deep blue
    static engine::Color Go();     // main action, green
    static engine::Color Stop();   // give up, red
    static engine::Color Side();   // secondary action, slate blue
    static engine::Color Gold();   // titles, prices
    static engine::Color Video();  // rewarded video, orange
    static engine::Color Dim();    // the veil behind a dialog
  };

  // A rounded panel with border and soft shadow, painted from `base`.
  static RoundedPanel* Panel(const char* name, engine::Transform* parent, const Place& at, engine::Color base,
                             float radius = 22);
  // A glossy rounded button with a pressed state and a press bounce; the
  // caption child "Text" is in the display face with a dark rim. With an icon
  // the picture child "Icon" sits left of the caption; an icon button has
  // it alone, centred.
  static engine::Button* KitButton(const char* name, engine::Transform* parent, const Place& at, engine::Color base,
                                   const std::string& caption, float fontSize = 28, Icon* icon = nullptr);
  static engine::Button* IconButton(const char* name, engine::Transform* parent, const Place& at, engine::Color base,
                                    Icon icon);
  static engine::Image* IconImage(const char* name, engine::Transform* parent, const Place& at, Icon icon);
  // A title or number: display face, rim and shadow.
  static engine::Text* Title(const char* name, engine::Transform* parent, const Place& at, float fontSize,
                             engine::Color color, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
  // A dark rounded pill with an icon and a number (display face); returns the number.
  static engine::Text* CounterPill(const char* name, engine::Transform* parent, const Place& at, Icon icon);
  // Any label made readable over the scene.
  static void Outline(engine::Text& text, float width = 2);
  // A full-screen veil that swallows presses beside a dialog's panel.
  static engine::Image* Veil(engine::Transform* parent);
};
