/*
 * Offers free coins for a watched video and pays them out. The component registers itself when
 * created, so Show can open it without a reference. buyViewBtn requests the video, and the answer
 * leads either to a toast or to Pay, which saves the new total before open pages redraw it.
 */
#include "game/progression/showCoin.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BridgeHooks.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/PageMoves.h"
#include "game/state/LifecycleHooks.h"

namespace {
engine::Ref<showCoin>& current() {
  static engine::Ref<showCoin> offer;
  return offer;
}

// Skips a page that PageMoves doesn't report as shown, or one without a MainCamera child.
void tell(const ObjectRef& container, const char* message) {
  if (!PageMoves::Shown(container)) return;
  if (engine::GameObject* cam = Modules::GetChildGameObject(container.get(), "MainCamera")) cam->sendMessage(message);
}
}  // namespace

const engine::MethodTable* showCoin::methods() const {
  static const auto table = engine::MethodTable::of<showCoin>({
      {"showView", &showCoin::showView},
      {"hideView", &showCoin::hideView},
      {"buyViewBtn", &showCoin::buyViewBtn},
  });
  return &table;
}

void showCoin::created() { current() = this; }

showCoin* showCoin::Find() { return current().get(); }

void showCoin::Show() {
  if (showCoin* offer = Find()) offer->showView();
}

void showCoin::showView() {
  LifecycleHooks::adCom();
  const int lang = Modules::indexLanguage;
  if (btnText) btnText->text = AllLanguages::free[lang];
  if (descText) descText->text = AllLanguages::menuGetFreeCoin[lang] + AllLanguages::heroNotEnough[lang];
  if (butView) butView->setActive(true);
}

void showCoin::hideView() {
  if (butView) butView->setActive(false);
}

void showCoin::buyViewBtn() {
  // Captured as a Ref, not a raw this, so the callback can test it before calling Pay.
  engine::Ref<showCoin> self = this;
  // The store's test variant of the video; a success after the offer was
  // closed pays nothing.
  const engine::GameObject& offer = butView ? *butView : gameObject();
  BridgeHooks::ShowTestVideo("buy", offer, [self](bool watched) {
    if (!watched) {
      BridgeHooks::toast(AllLanguages::no404[Modules::indexLanguage]);
      return;
    }
    if (self) self->Pay();
  });
}

void showCoin::Pay() {
  // Raised first, because SaveCoin and the messages carry no amount of their own.
  Modules::totalCoin += kReward;
  ModulesSave::SaveCoin();
  tell(Modules::containShopItem, "UpdateCoins");
  tell(Modules::containHeroConstruct, "UpdateTextCoinAndKey");
  // The amount is written out here, so it has to change together with kReward.
  BridgeHooks::alert(AllLanguages::menuGetFreeCoin[Modules::indexLanguage] + " +1000");
  hideView();
}
