#pragma once
// The free-coin offer (one in the scene): 1000 coins after a rewarded video.
// Opened by every coins-short refusal of the shop and the collection.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class showCoin : public engine::Component {
 public:
  ObjectRef butView;
  TextRef descText;
  TextRef btnText;

  static constexpr int kReward = 1000;

  void showView();
  void hideView();
  void buyViewBtn();

  // The offer of the scene, or none.
  static showCoin* Find();
  static void Show();

  const engine::MethodTable* methods() const override;

 protected:
  void created() override;

 private:
  void Pay();
};
