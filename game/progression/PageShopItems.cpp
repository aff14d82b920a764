/*
 * Drives the shop page: its captions, the coin, key and best-score displays, the switch between
 * the two item panels and the ways out. CallStart refreshes the whole page from Modules, while
 * UpdateCoins and UpdateKeys are also registered by name, so a message can refresh one number
 * alone. Leaving is handed to PageMoves with the shop's container as the page to hide.
 */
#include "game/progression/PageShopItems.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BuyItemController.h"
#include "game/progression/EffectUpScore.h"
#include "game/progression/PageMoves.h"
#include "game/state/LifecycleHooks.h"

namespace {
void say(const TextRef& text, const std::string& value) {
  if (text) text->text = value;
}
}  // namespace

// The strings are what sendMessage matches, so CallStart must keep its name here for
// PageMoves::Open and the results page to start the shop.
const engine::MethodTable* PageShopItems::methods() const {
  static const auto table = engine::MethodTable::of<PageShopItems>({
      {"CallStart", &PageShopItems::CallStart},
      {"UpdateCoins", &PageShopItems::UpdateCoins},
      {"UpdateKeys", &PageShopItems::UpdateKeys},
      {"ChangeAllLanguage", &PageShopItems::ChangeAllLanguage},
      {"ButtonBuyItemClick", &PageShopItems::ButtonBuyItemClick},
      {"ButtonUpgradesClick", &PageShopItems::ButtonUpgradesClick},
      {"ButtonPlayClick", &PageShopItems::ButtonPlayClick},
      {"ButtonGoHomeClick", &PageShopItems::ButtonGoHomeClick},
      {"ButtonRankClick", &PageShopItems::ButtonRankClick},
  });
  return &table;
}

void PageShopItems::frame() {
  if (engine::Input::useKeyDown(engine::Key::Escape)) ButtonGoHomeClick();
}

void PageShopItems::CallStart() {
  ChangeAllLanguage();
  UpdateCoins();
  UpdateKeys();
  // The best score comes last because this return ends the method when its text is not set; a step
  // added below it would be skipped too.
  if (!textHighScore) return;
  // Counts up through EffectUpScore when the text has one; otherwise the score is written at once,
  // rounded to a whole number.
  if (auto* effect = textHighScore->gameObject().getComponent<EffectUpScore>())
    effect->StartEffect(Modules::totalScore);
  else
    textHighScore->text = std::to_string(std::llrint(Modules::totalScore));
}

void PageShopItems::UpdateCoins() { say(textCoin, std::to_string(Modules::totalCoin)); }
void PageShopItems::UpdateKeys() { say(textKey, std::to_string(Modules::totalKey)); }

void PageShopItems::ChangeAllLanguage() {
  // Read once, so all captions of one pass use the same language; it must be a valid index into
  // every table used below.
  const int l = Modules::indexLanguage;
  using A = AllLanguages;
  for (const TextRef* t : {&textBuyItemA, &textBuyItemB}) say(*t, A::shopBuyItem[l]);
  for (const TextRef* t : {&textUpgradeA, &textUpgradeB}) say(*t, A::shopUpgrades[l]);
  say(textSingleUse, A::shopSingleUse[l]);
  say(textPlay, A::menuPlay[l]);
  // One caption is repeated on every buy button in the list, however many there are.
  for (const TextRef& t : textBuy) say(t, A::shopButtonBuy[l]);
  say(textHoverboard, A::shopHoverboard[l]);
  say(textHoverboardNote, A::shopDetailHoverboard[l]);
  say(textChestBox, A::shopChestBox[l]);
  say(textChestBoxNote, A::shopDetailChestbox[l]);
  say(textHeadStart, A::shopHeadStart[l]);
  say(textHeadStartNote, A::shopDetailHeadstart[l]);
  say(textScoreBooster, A::shopScoreBooster[l]);
  say(textScoreBoosterNote, A::shopDetailScoreBooster[l]);
  // The upgrade notes share this opening and add the item's own name, so a translation has to read
  // well with the name at the end.
  const std::string more = A::shopDetailUpgrades[l] + " ";
  say(textJetpack, A::shopJetpack[l]);
  say(textJetpackNote, more + A::shopJetpack[l]);
  say(textSuperSneaker, A::shopSneaker[l]);
  say(textSuperSneakerNote, more + A::shopSneaker[l]);
  say(textMagnet, A::shopCoinMagnet[l]);
  say(textMagnetNote, more + A::shopCoinMagnet[l]);
  say(textMultiplier, A::shop2xMultiplier[l]);
  say(textMultiplierNote, more + A::shop2xMultiplier[l]);
  say(textHoverbike, A::shopHoverbike[l]);
  say(textHoverbikeNote, more + A::shopHoverbike[l]);
  say(textHoverboardU, A::shopHoverboard[l]);
  say(textHoverboardUNote, more + A::shopHoverboard[l]);
  say(textGoHome, A::playGoHome[l]);
  say(textRank, A::topScore[l]);
  say(textBestScore, A::playHighScore[l]);
  // The item lines are refreshed from here, so both opening the page and a language change reach
  // them. Entries that are unset or lack a BuyItemController are passed over.
  for (const ObjectRef& item : listSingleItems)
    if (item)
      if (auto* line = item->getComponent<BuyItemController>()) line->LoadDataNow();
}

// The two panel buttons are mirror images: each shows its own panel and hides the other, so one is
// visible at a time when both are set.
void PageShopItems::ButtonBuyItemClick() {
  PageMoves::ButtonSound();
  if (panelBuyItem) panelBuyItem->setActive(true);
  if (panelUpgrades) panelUpgrades->setActive(false);
}

void PageShopItems::ButtonUpgradesClick() {
  LifecycleHooks::adCom();
  PageMoves::ButtonSound();
  if (panelBuyItem) panelBuyItem->setActive(false);
  if (panelUpgrades) panelUpgrades->setActive(true);
}

// After a game over this resets the game and starts the next run; otherwise it asks the main
// controller for its tap check.
void PageShopItems::ButtonPlayClick() { PageMoves::Play(Modules::containShopItem); }
void PageShopItems::ButtonGoHomeClick() { PageMoves::Home(Modules::containShopItem); }

// The results page gets CallStart through Open, and shows the best score and coin total unless
// showScorePlay is set for a run not yet shown.
void PageShopItems::ButtonRankClick() {
  PageMoves::ButtonSound();
  PageMoves::Open(Modules::containShopItem, Modules::containAchievement);
}
