#pragma once
// The "Total:" line under a consumable of the shop, and the counts the
// consumables are kept in.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class BuyItemController : public engine::Component {
 public:
  // 2 hoverboard, 3 mystery box, 4 head start, 5 score booster.
  int codeItem = 2;
  TextRef textTotal;

  void LoadDataNow();

  struct Stock {
    int* count;
    int maximum;
    void (*save)();
  };
  // The count of a consumable code; none for the mystery box (opened at
  // once) and for a code that is no consumable.
  static const Stock* StockOf(int codeItem);
  // What the line under the article reads: "Total: 6", or the box's note.
  static std::string TotalText(int codeItem);

  const engine::MethodTable* methods() const override;

 protected:
  void started() override;
};
