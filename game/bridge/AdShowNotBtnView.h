#pragma once
// The icon advertisement the host floats over every screen, at a place the
// receiver carries: the first child of its first child (a canvas and the
// icon's spot on it). Asked for once, as soon as the store channel says it
// shows icons; the game draws no button of its own for it.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class AdShowNotBtnView : public engine::Component {
 public:
  // Gives the receiver object its canvas and the icon's spot on the right
  // edge of the screen, below the menu's side buttons.
  static void BuildPlace(engine::GameObject& receiver);

 protected:
  void frame() override;

 private:
  bool asked_ = false;
};
