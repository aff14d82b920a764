#pragma once
// Play with a gamepad, through the very commands the touch input sends: the
// d-pad or the left stick swipes, A jumps, B rolls, X is the double tap.
// Outside a run the d-pad walks the buttons of menus and dialogs, A clicks
// the highlighted one (engine::PadNavigator) and B is the back key; on the
// menu, A with no button highlighted or Start starts a run, as a tap does.
// During a run Start pauses, and so does pulling the pad out mid-run (the
// player has lost his controls). A pad plugged in during play is picked up
// by the window at once and logged here.
// Pausing goes through MainScreenHooks::pauseGame until the pause dialog is built.
#include "engine/core/Component.h"

class PadControls : public engine::Component {
 protected:
  void frame() override;
  void destroyed() override;

 private:
  void watchConnections();
  void steer();
};
