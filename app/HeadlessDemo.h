#pragma once
// What a headless run does in place of its absent player: the first run
// starts at once, the buy-keys dialog is given up, the high-score and
// mystery-box pages tapped on and the results page's PLAY pressed a moment
// after each shows, so the demo and the whole-run
// measurements go on from run to run. Lives on an object that survives
// scene loads and reaches the buttons through the main scene's handles.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class HeadlessDemo : public engine::Component {
 public:
  float after = 2;  // seconds a screen stays before its button is pressed

  // Makes the persistent object with the demo on it.
  static HeadlessDemo* Install();

 protected:
  void frame() override;

 private:
  // Seconds the button has been showing; below zero once pressed, until it hides.
  void press(const engine::Ref<engine::Button>& button, float& shown) const;
  // Seconds the page has been showing; true once when it is time to tap it.
  bool tapDue(const engine::Ref<engine::GameObject>& container, float& shown) const;

  float giveUpShown_ = 0;
  float playShown_ = 0;
  float highScoreShown_ = 0;
  float boxShown_ = 0;
};
