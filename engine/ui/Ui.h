#pragma once

#include "engine/text/Language.h"

#include <glm/vec2.hpp>

namespace engine {

class Graphic;
class OverlayBatch;
class TextLayout;
class Texture;

// The interface's systems: pointer and typing routing at the start of each
// frame (right after input) and drawing every canvas into the overlay pass
// at render time.
// The first enabled canvas installs them; the fonts load on the first text.
//
//   auto* root = engine::GameObject::create("Canvas");
//   root->addComponent<engine::Canvas>();
//   auto* label = engine::GameObject::create("Label", &root->transform());
//   label->addComponent<engine::RectTransform>()->place({0.5f, 1}, {300, 60}, {0, -40});
//   label->addComponent<engine::Text>()->text = "Tap to play";
class Ui {
 public:
  static void install();
  static void uninstall();

  // What the systems run; tests may call them directly.
  static void routePointers();
  // The frame's typed text and Backspace presses, to the focused TextInput.
  static void routeTyping();
  static void draw(OverlayBatch& batch);

  // The language texts shape for unless they name their own.
  static Language language();
  static void setLanguage(Language language);

  static TextLayout& textLayout();
  static const Texture* glyphTexture();

  // The front-most raycast target under a screen point, as of the current layout.
  static Graphic* raycast(glm::vec2 screen);
  static bool isPointerPressed(int pointerId = 0);
};

}  // namespace engine
