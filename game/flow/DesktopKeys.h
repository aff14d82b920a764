#pragma once
// Keyboard play on a desktop: arrows or WASD make the four swipes, space the
// double tap, through the very commands the touch input sends. Space or
// Enter on the menu starts a run, as a tap does.
#include "engine/core/Component.h"

class DesktopKeys : public engine::Component {
 protected:
  void frame() override;
};
