/*
 * Builds simple UI objects in code, for screens that have no prepared layout. Layer makes the root
 * with its canvas; Panel, Cover and Label hang an object under a given parent, size its
 * RectTransform and return the drawing component, so the caller can go on styling it. Button is
 * put together from a Panel and a Label, and Disc supplies a round sprite for an image.
 */
#include "game/bridge/BridgeWidgets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// The builders create their objects through here, which keeps them all on the UI layer. A null
// parent makes a root object, as Layer needs.
engine::GameObject* child(const char* name, engine::Transform* parent) {
  engine::GameObject* o = engine::GameObject::create(name, parent);
  o->setLayer(engine::Layers::UI);
  return o;
}
}  // namespace

engine::GameObject* BridgeWidgets::Layer(const char* name, int sortOrder) {
  engine::GameObject* root = child(name, nullptr);
  root->addComponent<engine::Canvas>()->sortOrder = sortOrder;
  return root;
}

engine::Image* BridgeWidgets::Panel(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size,
                                    glm::vec2 offset, engine::Color color) {
  engine::GameObject* o = child(name, parent);
  o->addComponent<engine::RectTransform>()->place(anchor, size, offset);
  auto* image = o->addComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Image* BridgeWidgets::Cover(const char* name, engine::Transform* parent, engine::Color color) {
  engine::GameObject* o = child(name, parent);
  // Stretched rather than placed, so it takes its size from the parent and needs none of its own.
  o->addComponent<engine::RectTransform>()->stretch();
  auto* image = o->addComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Text* BridgeWidgets::Label(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size,
                                   glm::vec2 offset, float fontSize, engine::Color color, engine::TextAnchor align) {
  engine::GameObject* o = child(name, parent);
  o->addComponent<engine::RectTransform>()->place(anchor, size, offset);
  auto* text = o->addComponent<engine::Text>();
  text->fontSize = fontSize;
  text->color = color;
  text->alignment = align;
  text->bestFit = true;
  text->maxSize = fontSize;
  // Keeps the smallest size from exceeding the largest: a 40 unit label may shrink to 12, a 9 unit
  // one stays at 9.
  text->minSize = std::min(fontSize, 12.f);
  return text;
}

engine::Button* BridgeWidgets::Button(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size,
                                      glm::vec2 offset, engine::Color color, const std::string& caption,
                                      float fontSize) {
  engine::Image* face = Panel(name, parent, anchor, size, offset, color);
  auto* button = face->gameObject().addComponent<engine::Button>();
  // The caption box is 12 units narrower and 8 lower than the face, so a 200 by 60 button leaves
  // 188 by 52 for the text. The face must therefore be larger than 12 by 8.
  engine::Text* label = Label("Text", &face->transform(), {0.5f, 0.5f}, size - glm::vec2{12, 8}, {0, 0}, fontSize,
                              engine::Color::rgb255(255, 255, 255));
  label->text = caption;
  return button;
}

// Drawn on the first call only; later calls return copies of the sprite that share one texture.
engine::Sprite BridgeWidgets::Disc() {
  static const engine::Sprite disc = [] {
    constexpr int kSize = 64;
    // Starts as opaque white and the loop changes only alpha, so the soft edge takes the image
    // colour without a dark rim.
    std::vector<std::uint8_t> pixels(kSize * kSize * 4, 255);
    const float half = kSize / 2.f;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Measured from the pixel's centre, hence the 0.5, which makes the disc symmetric in the
        // even-sized square.
        const float r = std::hypot(x + 0.5f - half, y + 0.5f - half);
        // Full up to radius 30.5 and gone from 31.5, a one pixel soft edge: at radius 31 it is
        // 0.5, stored as alpha 128.
        const float in = std::clamp(half - r - 0.5f, 0.f, 1.f);
        pixels[(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(255 * in));
      }
    auto texture = std::make_shared<engine::Texture>(kSize, kSize);
    texture->update(0, 0, kSize, kSize, pixels);
    engine::Sprite sprite;
    sprite.texture = texture;
    return sprite;
  }();
  return disc;
}
