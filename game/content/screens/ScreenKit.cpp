/*
 * Makes the widgets that the screens are put together from, in layers. Box creates a UI object at
 * a Place; Picture, Label and Panel add a component to it; and the buttons, titles and counter
 * pills combine those. Builders return the new component, or the object itself from Full and Box,
 * so callers can replace the defaults given here afterwards. Child names matter: Caption finds a
 * button's text by the name Text, which both Button and KitButton give it.
 */
#include "game/content/screens/ScreenKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/IconSprites.h"
#include "game/content/screens/PressBounce.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/TextOutline.h"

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
  // Best fit with fontSize as its upper limit can only shrink the text, so a long line gets
  // smaller instead of wrapping.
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
  // Null when there is no child called Text, for example after that child has been renamed.
  return label ? label->gameObject().getComponent<engine::Text>() : nullptr;
}

// Being functions, these can be called while another file's constants are initialised, as
// SaveMeDialogs does with Go and Stop.
engine::Color ScreenKit::Colors::Panel() { return engine::Color::rgb255(44, 66, 138); }
engine::Color ScreenKit::Colors::Go() { return engine::Color::rgb255(64, 196, 84); }
engine::Color ScreenKit::Colors::Stop() { return engine::Color::rgb255(226, 72, 64); }
engine::Color ScreenKit::Colors::Side() { return engine::Color::rgb255(76, 120, 220); }
engine::Color ScreenKit::Colors::Gold() { return engine::Color::rgb255(255, 210, 60); }
engine::Color ScreenKit::Colors::Video() { return engine::Color::rgb255(255, 150, 40); }
engine::Color ScreenKit::Colors::Dim() { return engine::Color{0.02f, 0.03f, 0.1f, 0.62f}; }

RoundedPanel* ScreenKit::Panel(const char* name, engine::Transform* parent, const Place& at, engine::Color base,
                               float radius) {
  auto* panel = Box(name, parent, at)->addComponent<RoundedPanel>();
  // Paint sets top, bottom and border, so a caller wanting a flat face must overwrite them after
  // Panel returns, as CounterPill does.
  panel->Paint(base);
  panel->radius = radius;
  panel->borderWidth = 4;
  panel->shadowSoftness = 14;
  panel->shadowOffset = {0, -8};
  return panel;
}

engine::Button* ScreenKit::KitButton(const char* name, engine::Transform* parent, const Place& at, engine::Color base,
                                     const std::string& caption, float fontSize, Icon* icon) {
  // The radius follows the height up to 22: a 36-high button gets 15.12, while a 54-high one would
  // get 22.68 and is capped.
  RoundedPanel* face = Panel(name, parent, at, base, std::min(at.size.y * 0.42f, 22.f));
  face->borderWidth = 3;
  face->gloss = 0.32f;
  face->shadowSoftness = 4;
  face->shadowOffset = {0, -5};
  face->shadow = {0, 0, 0, 0.45f};
  engine::GameObject& o = face->gameObject();
  auto* button = o.addComponent<engine::Button>();
  button->pressedColor = {0.8f, 0.8f, 0.84f, 1};
  o.addComponent<PressBounce>();
  const float iconSize = std::min(at.size.y * 0.62f, 44.f);
  float textLeft = 12;
  if (icon) {
    IconImage("Icon", &o.transform(), {{0, 0.5f}, {iconSize, iconSize}, {12, 0}}, *icon);
    // The 12 margin, the icon and a gap of 6: a 54-high button has a 33.48 icon, so its text
    // starts at 51.48.
    textLeft = 18 + iconSize;
  }
  const Place inner{{0, 0.5f}, {at.size.x - textLeft - 12, at.size.y - 8}, {textLeft, 0}};
  engine::Text* text = Label("Text", &o.transform(), inner, fontSize, engine::Color::rgb255(255, 255, 255));
  text->display = true;
  text->text = caption;
  Outline(*text, 2);
  return button;
}

engine::Button* ScreenKit::IconButton(const char* name, engine::Transform* parent, const Place& at, engine::Color base,
                                      Icon icon) {
  // The empty caption still creates the Text child, so Caption works on icon buttons as well.
  engine::Button* button = KitButton(name, parent, at, base, "", 24);
  const float size = std::min(at.size.x, at.size.y) * 0.7f;
  IconImage("Icon", &button->transform(), {{0.5f, 0.5f}, {size, size}, {0, 0}}, icon);
  return button;
}

engine::Image* ScreenKit::IconImage(const char* name, engine::Transform* parent, const Place& at, Icon icon) {
  engine::Image* image = Picture(name, parent, at, engine::Color{1, 1, 1, 1});
  image->sprite = *IconSprites::Get(icon);
  // The icon ignores the pointer, so a press on it reaches the button underneath.
  image->raycastTarget = false;
  return image;
}

engine::Text* ScreenKit::Title(const char* name, engine::Transform* parent, const Place& at, float fontSize,
                               engine::Color color, engine::TextAnchor align) {
  engine::Text* text = Label(name, parent, at, fontSize, color, align);
  text->display = true;
  // The outline is never thinner than 2: that floor holds up to size 32, and size 40 gets 2.5.
  Outline(*text, std::max(2.f, fontSize / 16));
  return text;
}

engine::Text* ScreenKit::CounterPill(const char* name, engine::Transform* parent, const Place& at, Icon icon) {
  const engine::Color pill{0.06f, 0.09f, 0.24f, 0.72f};
  RoundedPanel* body = Panel(name, parent, at, pill, at.size.y / 2);
  body->top = body->bottom = pill;
  body->border = engine::Color{1, 1, 1, 0.18f};
  body->borderWidth = 2;
  body->shadowSoftness = 6;
  body->shadowOffset = {0, -3};
  engine::Transform* p = &body->transform();
  // The icon is 6 taller than the pill and overhangs it. For a 196 by 46 pill it is 52 wide, and
  // the count starts at 60 and is 128 wide, ending 8 before the edge.
  const float d = at.size.y + 6;
  IconImage("Icon", p, {{0, 0.5f}, {d, d}, {4, 0}}, icon);
  engine::Text* count = Title("Count", p, {{0, 0.5f}, {at.size.x - d - 16, at.size.y}, {d + 8, 0}}, at.size.y * 0.62f,
                              engine::Color::rgb255(255, 255, 255), engine::TextAnchor::MiddleLeft);
  count->text = "0";
  return count;
}

void ScreenKit::Outline(engine::Text& text, float width) {
  // An outline already there is reused, so calling this again on a Title changes its width instead
  // of adding a second one.
  auto* outline = text.gameObject().getComponent<TextOutline>();
  if (!outline) outline = text.gameObject().addComponent<TextOutline>();
  outline->width = width;
  outline->shadowOffset = {0, -width};
}

engine::Image* ScreenKit::Veil(engine::Transform* parent) {
  engine::Image* dim = Picture("Backdrop", parent, {}, Colors::Dim());
  dim->gameObject().getComponent<engine::RectTransform>()->stretch();
  // A Button without a handler of its own catches taps, so they do not reach what lies behind.
  auto* swallow = dim->gameObject().addComponent<engine::Button>();
  // Equal colours keep the backdrop from flashing when pressed.
  swallow->pressedColor = swallow->normalColor;
  return dim;
}
