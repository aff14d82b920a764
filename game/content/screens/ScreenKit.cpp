#include "game/content/screens/ScreenKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::GameObject* ScreenKit::Full(const char* name, engine::Transform* parent) {
  engine::GameObject* o = engine::GameObject::create(name, parent);
  o->setLayer(engine::Layers::UI);
  o->addComponent<engine::RectTransform>()->stretch();
  return o;
}

engine::GameObject* ScreenKit::Box(const char* name, engine::Transform* parent, const Place& at) {
  engine::GameObject* o = engine::GameObject::create(name, parent);
  o->setLayer(engine::Layers::UI);
  o->addComponent<engine::RectTransform>()->place(at.anchor, at.size, at.offset);
  return o;
}

engine::Image* ScreenKit::Picture(const char* name, engine::Transform* parent, const Place& at, engine::Color color) {
  auto* image = Box(name, parent, at)->addComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Text* ScreenKit::Label(const char* name, engine::Transform* parent, const Place& at, float fontSize,
                               engine::Color color, engine::TextAnchor align) {
  auto* text = Box(name, parent, at)->addComponent<engine::Text>();
  text->fontSize = fontSize;
  text->color = color;
  text->alignment = align;
  text->wrap = false;
  text->bestFit = true;
  text->maxSize = fontSize;
  return text;
}

engine::Button* ScreenKit::Button(const char* name, engine::Transform* parent, const Place& at, engine::Color color,
                                  const std::string& caption, float fontSize) {
  engine::Image* face = Picture(name, parent, at, color);
  auto* button = face->gameObject().addComponent<engine::Button>();
  Place inner{{0.5f, 0.5f}, at.size - glm::vec2(16, 8), {0, 0}};
  Label("Text", &face->transform(), inner, fontSize, engine::Color::rgb255(255, 255, 255))->text = caption;
  return button;
}

engine::Text* ScreenKit::Caption(const engine::Button& button) {
  engine::Transform* label = button.transform().find("Text");
  return label ? label->gameObject().getComponent<engine::Text>() : nullptr;
}
