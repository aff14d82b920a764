#pragma once
// Menus driven by a gamepad: the d-pad or the left stick moves a highlight
// from button to button (the nearest one in that direction that the pointer
// could reach there, so nothing hidden behind a dialog), and A clicks the
// highlighted button. The game switches it on wherever the pad is not
// steering a run; while it is off no button is highlighted.
#include "engine/core/Ref.h"

namespace engine {

class Button;

class PadNavigator {
 public:
  static void setEnabled(bool enabled);
  static bool enabled();
  // The Ui's event stage calls this after the pointers are routed.
  static void route();
  // Whether this frame's A press went to a button (the game then leaves it alone).
  static bool clickedThisFrame();
  static Button* focused();
  static void reset();
};

}  // namespace engine
