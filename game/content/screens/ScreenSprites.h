#pragma once
// The few pictures the screens are drawn with, made by code: a soft-edged
// disc (icons, round buttons), a ring (the countdown of the save-me offer)
// an arrow pointing left (the tutorial's swipe hints turn it) and a gold
// coin (the run's coin counter).
#include "game/state/Modules.h"

class ScreenSprites {
 public:
  static SpriteRef Disc();
  static SpriteRef Ring();
  static SpriteRef Arrow();
  static SpriteRef Coin();
};
