/*
 * Opens mystery boxes one by one as a small tap-driven cycle. CallStart sets up a fresh box, the
 * first tap plays the burst and queues the later steps, and CreateItemBonus draws the prize, pays
 * it and takes one box off the count. openDone tells TapScene whether a tap opens the box or moves
 * on, and allowTap blocks taps while the burst plays. A tap after the prize restarts the cycle
 * while boxes remain, and otherwise leaves the page.
 */
#include "game/progression/PageOpenMysteryBox.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/ItemBonusInformation.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/PageMoves.h"

namespace {
void fire(engine::GameObject* obj, const char* trigger) {
  if (!obj) return;
  if (auto* animator = obj->getComponent<engine::Animator>()) animator->setTrigger(trigger);
}

// What goes over the maximum is lost: with 8 held, 5 won and a maximum of 10, the count ends at
// 10.
void addCapped(int& count, int amount, int maximum) { count = std::min(count + amount, maximum); }
}  // namespace

const engine::MethodTable* PageOpenMysteryBox::methods() const {
  static const auto table = engine::MethodTable::of<PageOpenMysteryBox>({
      {"CallStart", &PageOpenMysteryBox::CallStart},
      {"TapScene", &PageOpenMysteryBox::TapScene},
      {"CreateItemBonus", &PageOpenMysteryBox::CreateItemBonus},
      {"AllowClickTap", &PageOpenMysteryBox::AllowClickTap},
      {"DestroyBox", &PageOpenMysteryBox::DestroyBox},
  });
  return &table;
}

// The limits are running totals of the shares, tested in rising order: 59 is still kind 1, 60 is
// the first of kind 2, and 90 and up is kind 4.
int PageOpenMysteryBox::KindOf(int r) {
  if (r < 40) return 0;
  if (r < 60) return 1;
  if (r < 75) return 2;
  if (r < 90) return 3;
  return 4;
}

// 250 becomes 2.5 hundreds and pays 200, 350 becomes 3.5 and pays 400, and 40 rounds to none and
// is lifted to 100.
int PageOpenMysteryBox::CoinPrize(int amount) {
  const double hundreds = std::nearbyint(static_cast<double>(amount) / 100.0);
  return std::max(100, static_cast<int>(hundreds) * 100);
}

// Coins and keys are added without a limit, the other three kinds up to their maximum. Each case
// saves the member it changed, so a new kind needs its own save call.
void PageOpenMysteryBox::Apply(int kind, int amount) {
  switch (kind) {
    case 0:
      Modules::totalCoin += CoinPrize(amount);
      ModulesSave::SaveCoin();
      return;
    case 1:
      Modules::totalKey += amount;
      ModulesSave::SaveKey();
      return;
    case 2:
      addCapped(Modules::totalSkis, amount, Modules::maxHoverboard);
      ModulesSave::SaveSkis();
      return;
    case 3:
      addCapped(Modules::totalHeadStart, amount, Modules::maxHeadstart);
      ModulesSave::SaveHeadStart();
      return;
    case 4:
      addCapped(Modules::totalScoreBooster, amount, Modules::maxScorebooster);
      ModulesSave::SaveScoreBooster();
      return;
    default: engine::log("mystery-box prize of kind ", kind, " is none of the five; nothing paid");
  }
}

std::string PageOpenMysteryBox::TitleOf(int kind, int amount, int indexInfo) {
  // Coins go through the same rounding as in Apply, so the title names the sum really paid: a draw
  // of 240 reads 200 in both.
  const int shown = kind == 0 ? CoinPrize(amount) : amount;
  std::string title = std::to_string(shown);
  if (kind >= 2) title += "x";
  return title + " " + AllLanguages::otherNameItemBonus[indexInfo][Modules::indexLanguage];
}

void PageOpenMysteryBox::frame() {
  if (engine::Input::useKeyDown(engine::Key::Escape)) TapScene();
}

void PageOpenMysteryBox::WriteTotals() {
  if (textKey) textKey->text = std::to_string(Modules::totalKey);
  if (textCoin) textCoin->text = std::to_string(Modules::totalCoin);
  if (textBox) textBox->text = std::to_string(Modules::totalMysteryBox);
}

// Makes an active copy at the parent's origin, without rotation. The caller has to keep or destroy
// it; an unset template gives an empty reference.
ObjectRef PageOpenMysteryBox::Place(const ObjectRef& templ, engine::Transform* parent) {
  if (!templ) return {};
  engine::GameObject* copy = engine::Instantiate(*templ, parent);
  copy->transform().setLocalPosition({0, 0, 0});
  copy->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  copy->setActive(true);
  return copy;
}

void PageOpenMysteryBox::CallStart() {
  openDone = false;
  allowTap = true;
  // Steps still queued from an earlier opening would otherwise destroy the new box or pay out a
  // prize before the tap.
  cancelAllCalls();
  WriteTotals();
  // The box and its glow stand where the prize comes out.
  engine::Transform* stage = containItemBonus && containItemBonus->transform().parent()
                                 ? containItemBonus->transform().parent()
                                 : transform().parent();
  for (ObjectRef* copy : {&mysteryBoxUse, &effectAuraUse, &itemBonus})
    if (*copy) engine::Destroy(copy->get());
  mysteryBoxUse = Place(mysteryBox, stage);
  effectAuraUse = Place(effectAura, stage);
  itemBonus = {};
  if (textTitleItem) textTitleItem->gameObject().setActive(false);
  if (textNoteItem) textNoteItem->gameObject().setActive(false);
  if (textStatus) textStatus->text = AllLanguages::otherTapOpen[Modules::indexLanguage];
}

void PageOpenMysteryBox::TapScene() {
  if (!allowTap) return;
  if (!openDone) {
    allowTap = false;
    Modules::PlayAudioClipFree(Modules::audioOpenBox, false);
    fire(mysteryBoxUse.get(), "TriOpen");
    // With the default timing the box vanishes at 0.4, the prize comes at 0.5 and taps are let in
    // again at 1. Keep timeCreateItem below 1: openDone is set with the prize, and a tap let in
    // before that would start a second opening.
    callLater("DestroyBox", 0.4f);
    if (effectExplosion)
      if (ObjectRef burst = Place(effectExplosion, transform().parent())) engine::Destroy(burst.get(), 2);
    callLater("CreateItemBonus", timeCreateItem);
    callLater("AllowClickTap", 1);
    return;
  }
  PageMoves::ButtonSound();
  if (Modules::totalMysteryBox >= 1) {
    CallStart();
    return;
  }
  Leave();
}

void PageOpenMysteryBox::DestroyBox() {
  if (mysteryBoxUse) engine::Destroy(mysteryBoxUse.get());
  // Cleared so that CallStart and Leave do not destroy the same box again.
  mysteryBoxUse = {};
}

void PageOpenMysteryBox::AllowClickTap() { allowTap = true; }

void PageOpenMysteryBox::Leave() {
  for (ObjectRef* copy : {&mysteryBoxUse, &effectAuraUse, &itemBonus})
    if (*copy) engine::Destroy(copy->get());
  // Any value other than "ShopItems" leads to the results page.
  const ObjectRef& next =
      Modules::nextPageOpenBox == "ShopItems" ? Modules::containShopItem : Modules::containAchievement;
  PageMoves::Open(Modules::containOpenBox, next);
}

void PageOpenMysteryBox::CreateItemBonus() {
  if (effectAuraUse) {
    if (auto* animator = effectAuraUse->getComponent<engine::Animator>()) animator->resetTrigger("TriOpen");
    fire(effectAuraUse.get(), "TriOpen");
  }
  const int kind = KindOf(engine::Random::range(0, 100));
  // Without a usable template the prize still goes out: the info index equals the kind and the
  // range 1 to 1 gives an amount of 1, which for coins CoinPrize lifts to 100.
  int indexInfo = kind;
  glm::vec2 range{1, 1};
  if (kind < static_cast<int>(listItemBonus.size()) && listItemBonus[kind]) {
    itemBonus = Place(listItemBonus[kind], containItemBonus ? &containItemBonus->transform() : transform().parent());
    // The range and text index are read from the template, not from the copy placed above.
    if (auto* info = listItemBonus[kind]->getComponent<ItemBonusInformation>()) {
      indexInfo = info->indexInfo;
      range = info->valueItem;
    }
  }
  fire(containItemBonus.get(), "TriOpen");
  // The draw is fractional and then rounded, so 2.4 gives 2 and 2.6 gives 3.
  const int amount = static_cast<int>(std::nearbyint(engine::Random::range(range.x, range.y)));
  Apply(kind, amount);
  WriteTotals();
  if (textTitleItem) {
    textTitleItem->text = TitleOf(kind, amount, indexInfo);
    textTitleItem->gameObject().setActive(true);
  }
  if (textNoteItem) {
    textNoteItem->text = AllLanguages::otherInfoItemBonus[indexInfo][Modules::indexLanguage];
    textNoteItem->gameObject().setActive(true);
  }
  // The box is counted off after the prize is paid, and TapScene reads the new count to choose
  // between another box and leaving; WriteTotals ran earlier, so the box text is written again
  // below.
  Modules::totalMysteryBox = std::max(0, Modules::totalMysteryBox - 1);
  if (textBox) textBox->text = std::to_string(Modules::totalMysteryBox);
  openDone = true;
  if (textStatus) textStatus->text = AllLanguages::otherTapContinue[Modules::indexLanguage];
}
