#pragma once
// One upgrade row of the shop: the price of the next level and a bar for the
// level reached. The price is kept as a number here, for the buy button; the
// label only shows it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace engine {
class Image;
}

class UpgradesController : public engine::Component {
 public:
  // 0 jetpack, 1 super sneakers, 2 coin magnet, 3 2x multiplier,
  // 4 hoverbike, 5 hoverboard.
  int codeItem = 0;
  engine::Ref<engine::Image> progressBox;
  TextRef textCost;
  TextRef textNote;
  float maxCost = 256000;
  float price = 0;  // of the step from the current level to the next

  void LoadDataNow();

  // 250 × 2^(level + 1), capped.
  static float Price(int level, float maxCost);
  // The level field of an upgrade code; an unknown code reads as none.
  static int* Level(int codeItem);
  static void SaveLevel(int codeItem);

  const engine::MethodTable* methods() const override;

 protected:
  void started() override;
};
