#pragma once
// An in-run item button for a consumable bought in the shop: the head start
// (a hoverbike ride) or the score booster (the multiplier up by one for the
// rest of the run). One tap uses one item; the button closes when the stock
// is gone. Buttons stack in `Modules.containButtonBuy`, each resting on the
// one below.
#include <string>

#include "engine/core/Component.h"

class ButtonItemBuy : public engine::Component {
 public:
  static constexpr float kRowHeight = 124;
  static constexpr float kPushDown = 7000;
  static constexpr float kCloseTime = 0.3f;

  std::string codeItem;  // "headStart" or "scoreBooster"

  void ClickButton();
  // Pushes the other item buttons down, making room for this one.
  void AddForeDown();
  void RemoveGuide();
  void DestroyButton();
  bool closing() const { return closing_; }

  // Restacks the buttons of the container from the bottom up.
  static void SettleAll();

  const engine::MethodTable* methods() const override;

 protected:
  void started() override;

 private:
  void ShowStock(int stock);
  void Close();
  bool UseHeadStart();
  bool closing_ = false;
};
