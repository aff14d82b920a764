#pragma once
// The pictures of the day's offers: each mission item kind the track lays
// (coin .. balloon), each reward kind (coins, keys, hoverboards, head
// starts, score boosters) and the tile a challenge letter sits on. They are
// the kit's icons, so the dialog, the run's panels and the shop agree.
#include <vector>

#include "game/state/Modules.h"

class OfferIcons {
 public:
  // By mission item kind (an index of `TypeItems`, coin 0 .. balloon 12);
  // any other kind shows the mission badge.
  static SpriteRef Mission(int kind);
  // In the order of the reward kinds, for `Modules.listIconBonus`.
  static std::vector<SpriteRef> Rewards();
  // A white rounded square with a shade at its foot; the image's colour paints it.
  static SpriteRef Tile();
};
