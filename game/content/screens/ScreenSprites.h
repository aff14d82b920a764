#pragma once
// The few pictures the screens are drawn with, made by code: a soft-edged
// disc (icons, round buttons), a ring (the countdown of the save-me offer)
// and an arrow pointing left (the tutorial's swipe hints turn it).
#include "game/state/Modules.h"

class ScreenSprites {
 public:
  static SpriteRef Disc();
  static SpriteRef Ring();
  static SpriteRef Arrow();
};
