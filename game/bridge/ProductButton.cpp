/*
 * Turns a press into a rewarded video and its outcome into a reward. OnClick sends the request,
 * and CallReward settles it, either from the video's callback or at once when no host took the
 * request. A reward is added to the totals in Modules and saved before the counters and the
 * message show it.
 */
#include "game/bridge/ProductButton.h"

#include "engine/core/GameObject.h"
#include "game/bridge/AdvertisingSystem.h"
#include "game/bridge/BridgeUpHooks.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/ModulesSave.h"
#include "game/state/Modules.h"

const engine::MethodTable* ProductButton::methods() const {
  static const auto table = engine::MethodTable::of<ProductButton>({
      {"OnClick", &ProductButton::OnClick},
  });
  return &table;
}

void ProductButton::OnClick() {
  // The answer can come after the button is gone; the callback then finds the Ref empty and does
  // nothing.
  engine::Ref<ProductButton> self = this;
  const bool asked = AdvertisingSystem::Video(
      "buy",
      [self](bool watched) {
        if (self) self->CallReward(watched);
      },
      /*test=*/true, &gameObject());
  if (!asked) CallReward(false);
}

void ProductButton::CallReward(bool watched) {
  const int l = Modules::indexLanguage;
  if (!watched) {
    AdvertisingSystem::Toast(AllLanguages::no404[l]);
    return;
  }
  // Matches "key" anywhere in the id, in lower case only, so a coin package must not contain it.
  if (productID.find("key") != std::string::npos) {
    Modules::totalKey += 1;
    ModulesSave::SaveKey();
    BridgeUpHooks::updateShopCoinKey();
    BridgeUpHooks::updateKeys();
    AdvertisingSystem::Alert(AllLanguages::menuGetFreeKeys[l] + " +1 ");
  } else {
    Modules::totalCoin += 1000;
    ModulesSave::SaveCoin();
    BridgeUpHooks::updateShopCoinKey();
    AdvertisingSystem::Alert(AllLanguages::menuGetFreeCoin[l] + " +1000");
  }
}
