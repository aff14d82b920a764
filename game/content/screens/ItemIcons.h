#pragma once
// The power-up icons of the run's panels and item buttons, painted by code
// as flat shapes in bold colours with a dark rim, so each reads at a glance
// on a phone: the hoverboard, sneakers, magnet, jetpack, multiplier,
// hoverbike, head start and score booster.
#include <vector>

#include "game/state/Modules.h"

class ItemIcons {
 public:
  enum Kind { hoverboard, sneaker, magnet, jetpack, multiplier, hoverbike, headStart, scoreBooster };
  static SpriteRef Icon(Kind kind);
  // In the order of `Modules.listIconItem`: 0 hoverboard, 1 sneakers, 2 magnet,
  // 3 jetpack, 4 multiplier, 5 hoverbike.
  static std::vector<SpriteRef> ListIconItem();
};
