/*
 * Runs one consumable's button from opening to removal. started shows the stock and makes room in
 * the shared stack; ClickButton takes one item, saves the new stock and starts the effect on the
 * hero. When the stock runs out, Close plays the closing animation and DestroyButton later removes
 * the button and restacks the rest. The stocks and the tutorial state live in Modules, so they
 * outlast the button.
 */
#include "game/flow/ButtonItemBuy.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/SettleDown.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroController.h"
#include "game/hero/RunUpHooks.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/ModulesSave.h"
#include "game/state/Modules.h"

namespace {
// Looked up afresh on each call; null when there is no main character or it has no controller.
HeroController* hero() {
  engine::GameObject* h = Modules::mainCharacter.get();
  return h ? h->getComponent<HeroController>() : nullptr;
}

void fire(engine::GameObject& o, const char* trigger) {
  if (auto* animator = o.getComponent<engine::Animator>()) animator->setTrigger(trigger);
}

void guideText(const LanguageText& text) {
  if (engine::GameObject* label = Modules::GetChildGameObject(Modules::panelGameGuide.get(), "TextGuide"))
    if (auto* t = label->getComponent<engine::Text>()) t->text = text[Modules::indexLanguage];
}
}  // namespace

const engine::MethodTable* ButtonItemBuy::methods() const {
  static const auto table = engine::MethodTable::of<ButtonItemBuy>({
      {"ClickButton", &ButtonItemBuy::ClickButton},
      {"AddForeDown", &ButtonItemBuy::AddForeDown},
      {"RemoveGuide", &ButtonItemBuy::RemoveGuide},
      {"DestroyButton", &ButtonItemBuy::DestroyButton},
  });
  return &table;
}

void ButtonItemBuy::started() {
  // Any code other than "headStart" shows the score booster stock.
  ShowStock(codeItem == "headStart" ? Modules::totalHeadStart : Modules::totalScoreBooster);
  fire(gameObject(), "TriOpen");
  AddForeDown();
}

void ButtonItemBuy::ShowStock(int stock) {
  if (engine::GameObject* n = Modules::GetChildGameObject(&gameObject(), "Number"))
    if (auto* text = n->getComponent<engine::Text>()) text->text = std::to_string(stock);
}

void ButtonItemBuy::ClickButton() {
  // The closing check keeps a tap during the 0.3 s closing animation from using another item.
  if (Modules::statusGame != StatusGame::play || closing_) return;
  HeroController* h = hero();
  const float x = h ? h->transform().position().x : 0;
  if (codeItem == "headStart") {
    // This may also advance the tutorial, so it is called once per tap and before the stock is
    // touched.
    if (!UseHeadStart()) return;
    Modules::totalHeadStart -= 1;
    // The lowered stock is saved before the ride starts, so the use is already recorded while the
    // effect runs.
    ModulesSave::SaveHeadStart();
    ShowStock(Modules::totalHeadStart);
    if (h) h->RunFunctionItem(TypeItems::hoverbike, x, true);
    if (Modules::totalHeadStart <= 0) {
      Modules::totalHeadStart = 0;
      Close();
    }
    return;
  }
  // The booster is locked during the tutorial, and an empty stock ends the tap before anything is
  // taken.
  if (codeItem != "scoreBooster" || Modules::gameGuide == "YES" || Modules::totalScoreBooster < 1) return;
  Modules::totalScoreBooster -= 1;
  ModulesSave::SaveScoreBooster();
  ShowStock(Modules::totalScoreBooster);
  if (h) h->RunFunctionItem(TypeItems::scoreBooster, x, true);
  if (Modules::totalScoreBooster <= 0) {
    Modules::totalScoreBooster = 0;
    Close();
  }
}

// True when the head start may be used now; the tutorial's last lesson ends here.
bool ButtonItemBuy::UseHeadStart() {
  if (!Modules::allowUseHoverbike) return false;
  if (Modules::gameGuide == "YES") {
    // In the tutorial the button answers only at step 5. That tap moves to step 6, changes the
    // guide text, hides the icon and saves the tutorial as done, so later taps skip this block.
    if (Modules::stepGuide != 5) return false;
    Modules::stepGuide = 6;
    guideText(AllLanguages::playBeginMove);
    if (engine::GameObject* icon = Modules::GetChildGameObject(Modules::panelGameGuide.get(), "IconItemBuy"))
      if (auto* picture = icon->getComponent<engine::Image>()) picture->setEnabled(false);
    Modules::gameGuide = "NO";
    ModulesSave::SaveGameGuide();
    // On the hero: this button may close before the second is up.
    if (HeroController* h = hero())
      h->callLater("RemoveGuide", 1);
    else
      RemoveGuide();
  }
  return Modules::totalHeadStart >= 1;
}

void ButtonItemBuy::RemoveGuide() {
  if (Modules::panelGameGuide) Modules::panelGameGuide->setActive(false);
  // Missions are shown once the guide panel is hidden, so the two do not overlap.
  RunUpHooks::showMissionsChallenge();
}

void ButtonItemBuy::AddForeDown() {
  engine::GameObject* contain = Modules::containButtonBuy.get();
  if (!contain) return;
  for (engine::Transform* child : contain->transform().children()) {
    auto* other = child->gameObject().getComponent<ButtonItemBuy>();
    // Skips this button itself along with any other of the same item.
    if (!other || other->codeItem == codeItem) continue;
    if (auto* settle = child->gameObject().getComponent<engine::SettleDown>())
      settle->Push(kPushDown * engine::Time::fixedDeltaTime());
  }
  // Follows the pushes, so that every button in the stack, this one included, has its resting
  // height set.
  SettleAll();
}

void ButtonItemBuy::Close() {
  // Set at once, while the button itself stays in the stack and keeps its row until DestroyButton.
  closing_ = true;
  fire(gameObject(), "TriClose");
  callLater("DestroyButton", kCloseTime);
}

void ButtonItemBuy::DestroyButton() {
  engine::GameObject* self = &gameObject();
  // Out of the stack first, so the ones above fall onto what is left.
  self->transform().setParent(nullptr, false);
  engine::Destroy(self);
  SettleAll();
}

// Gives each button a resting height by its place among the container's children: 0, 124, 248 and
// so on. The row number rises only for buttons that count, so other children and those about to be
// destroyed leave no gap.
void ButtonItemBuy::SettleAll() {
  engine::GameObject* contain = Modules::containButtonBuy.get();
  if (!contain) return;
  int row = 0;
  for (engine::Transform* child : contain->transform().children()) {
    auto* button = child->gameObject().getComponent<ButtonItemBuy>();
    if (!button || child->gameObject().isPendingDestroy()) continue;
    auto* settle = child->gameObject().getComponent<engine::SettleDown>();
    // Added on demand, so a button does not need the component beforehand.
    if (!settle) settle = child->gameObject().addComponent<engine::SettleDown>();
    settle->SetRest(kRowHeight * static_cast<float>(row++));
  }
}
