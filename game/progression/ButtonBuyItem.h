#pragma once
// The buy button of a consumable: one more hoverboard, head start or score
// booster up to its maximum, or a mystery box opened at once on its page.
// The price is a number set with the article; the label only shows it.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class ButtonBuyItem : public engine::Component {
 public:
  int codeItem = 2;
  float price = 0;
  TextRef textCost;
  TextRef textNote;
  TextRef textCoin;
  engine::Color colorNotCoin{1, 0, 0, 1};
  engine::Color originColorNote{1, 1, 1, 1};

  static constexpr int kMysteryBox = 3;

  void ButtonClick();
  void ReturnValueTotal();

  const engine::MethodTable* methods() const override;

 protected:
  void started() override;

 private:
  void Refuse(const std::string& text);
  void Pay();
};
