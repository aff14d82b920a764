/*
 * Drives the shop page for heroes and hoverboards. It keeps two codes per kind: the one being
 * looked at (codeHeroChoose, codeSkisChoose) and the one in use, held in Modules. Tapping a
 * thumbnail moves the first and rebuilds the display; the coin button buys if needed and then
 * copies the first into the second. The price button doubles as an error line, so its regular
 * label and colour are kept aside and restored by a delayed call. CallStart must run first, as it
 * cleans the owned lists and takes over the codes in use.
 */
#include "game/flow/PageConstructHero.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroController.h"
#include "game/hero/SkisController.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/EffectUpScore.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/PageMoves.h"
#include "game/progression/showCoin.h"
#include "game/state/LifecycleHooks.h"

namespace {
void say(const TextRef& t, const std::string& s) {
  if (t) t->text = s;
}

bool owns(const std::vector<std::string>& list, const std::string& code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

// Converted to a whole number first, since std::to_string on a float would print 2500 as
// 2500.000000.
std::string price(float cost) { return std::to_string(static_cast<long long>(std::nearbyint(cost))); }

void badge(const engine::Ref<engine::Image>& icon, const SpriteRef& sprite) {
  if (!icon) return;
  if (sprite) icon->sprite = *sprite;
  // The image stays in place but invisible, so the badge of the entry shown before does not linger
  // on one without a sale.
  icon->color = sprite ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0};  // none: fully transparent
}
}  // namespace

const engine::MethodTable* PageConstructHero::methods() const {
  // The two panel buttons keep their names but lead to the wrappers without arguments, which pass
  // playAudio as true. The Reset entries are there for callLater, which asks for them by name.
  static const auto table = engine::MethodTable::of<PageConstructHero>({
      {"CallStart", &PageConstructHero::CallStart},
      {"UpdateTextCoinAndKey", &PageConstructHero::UpdateTextCoinAndKey},
      {"ButtonBuyHeroClick", &PageConstructHero::OpenHeroPanel},
      {"ButtonBuySkisClick", &PageConstructHero::OpenSkisPanel},
      {"ButtonHeroClick", &PageConstructHero::ButtonHeroClick},
      {"ButtonSkisClick", &PageConstructHero::ButtonSkisClick},
      {"ButtonCoinHeroClick", &PageConstructHero::ButtonCoinHeroClick},
      {"ButtonCoinSkisClick", &PageConstructHero::ButtonCoinSkisClick},
      {"ResetValueOriginHero", &PageConstructHero::ResetValueOriginHero},
      {"ResetValueOriginSkis", &PageConstructHero::ResetValueOriginSkis},
      {"ButtonPlayClick", &PageConstructHero::ButtonPlayClick},
      {"ButtonGoHomeClick", &PageConstructHero::ButtonGoHomeClick},
      {"ButtonRankClick", &PageConstructHero::ButtonRankClick},
  });
  return &table;
}

// Returns the shared template from the list, not a copy, so changes made through it would reach
// every later copy. Null means that no listed hero has the code, and callers must check for it.
HeroController* PageConstructHero::Hero(const std::string& code) {
  for (const ObjectRef& h : Modules::listHeroUse)
    if (h)
      if (auto* c = h->getComponent<HeroController>(); c && c->idHero == code) return c;
  return nullptr;
}

SkisController* PageConstructHero::Skis(const std::string& code) {
  for (const ObjectRef& s : Modules::listSkisUse)
    if (s)
      if (auto* c = s->getComponent<SkisController>(); c && c->idSkis == code) return c;
  return nullptr;
}

// Works on the lists in memory and does not save them. For example, {"001", "099"} with no hero
// "099" becomes {"001"}, and a list holding just "099" becomes empty and then gets "001" back.
void PageConstructHero::ForgetUnknownCodes() {
  auto prune = [](std::vector<std::string>& list, auto exists, const char* what) {
    const auto gone = std::remove_if(list.begin(), list.end(), [&](const std::string& code) {
      if (exists(code)) return false;
      engine::log("stored ", what, " code \"", code, "\" is none of this version's; not shown as owned");
      return true;
    });
    // remove_if only moves the kept codes to the front; the erase cuts off the leftover tail.
    list.erase(gone, list.end());
    // Keeps "001" owned in every case, so the fallback below picks something that is in the list.
    if (!owns(list, "001")) list.insert(list.begin(), "001");
  };
  prune(
      Modules::listHeroUnlock, [](const std::string& c) { return Hero(c) != nullptr; }, "hero");
  prune(
      Modules::listSkisUnlock, [](const std::string& c) { return Skis(c) != nullptr; }, "hoverboard");
  // Has to follow the pruning, because the code in use may be one that was just dropped.
  if (!owns(Modules::listHeroUnlock, Modules::codeHeroUse)) Modules::codeHeroUse = "001";
  if (!owns(Modules::listSkisUnlock, Modules::codeSkisUse)) Modules::codeSkisUse = "001";
}

void PageConstructHero::CallStart() {
  ChangeAllLanguage();
  // The regular colours are taken before an error can paint the labels, as the Reset methods put
  // these back.
  if (textValueHero) colorOriginButBuyHero = textValueHero->color;
  if (textValueSkis) colorOriginButBuySkis = textValueSkis->color;
  ForgetUnknownCodes();
  UpdateTextCoinAndKey();
  // Copied after ForgetUnknownCodes, which may have replaced the codes in use. The page thus opens
  // on a pair that is owned.
  codeHeroChoose = Modules::codeHeroUse;
  codeSkisChoose = Modules::codeSkisUse;
  if (textHighScore)
    if (auto* effect = textHighScore->gameObject().getComponent<EffectUpScore>())
      effect->StartEffect(Modules::totalScore);
  // Opens on the hero panel; false leaves out the click sound and the adCom hook that go with a
  // real tap.
  ButtonBuyHeroClick(false);
}

void PageConstructHero::UpdateTextCoinAndKey() {
  say(textKey, std::to_string(Modules::totalKey));
  say(textCoin, std::to_string(Modules::totalCoin));
}

void PageConstructHero::ChangeAllLanguage() {
  const int l = Modules::indexLanguage;
  say(textPlay, AllLanguages::menuPlay[l]);
  for (const TextRef* t : {&textCharactersA, &textCharactersB}) say(*t, AllLanguages::heroCharacters[l]);
  for (const TextRef* t : {&textHoverboardA, &textHoverboardB}) say(*t, AllLanguages::heroHoverboard[l]);
  say(textGoHome, AllLanguages::playGoHome[l]);
  say(textRank, AllLanguages::topScore[l]);
}

void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
  if (playAudio) {
    PageMoves::ButtonSound();
    LifecycleHooks::adCom();
  }
  if (panelBuyHero) panelBuyHero->setActive(true);
  if (panelBuySkis) panelBuySkis->setActive(false);
  // Empties the row of the panel being hidden, so the thumbnails of one kind are on the page at a
  // time. Opening the skis panel does the same the other way round.
  ClearContent(contentSkis);
  LoadListHero();
  LoadHeroChoose();
}

void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
  if (playAudio) {
    PageMoves::ButtonSound();
    LifecycleHooks::adCom();
  }
  if (panelBuyHero) panelBuyHero->setActive(false);
  if (panelBuySkis) panelBuySkis->setActive(true);
  ClearContent(contentHero);
  LoadListSkis();
  // Must come before LoadSkisChoose, which poses the copy held in heroChooseShow and attaches the
  // board to it.
  LoadHeroChoose();  // the rider is the chosen hero
  LoadSkisChoose();
}

// Replaces the displayed model with a fresh copy of the chosen hero's template. The old copy goes
// first, so an unknown code or a missing stage leaves the display empty. Building anew also drops
// a board and riding pose left from the skis panel.
void PageConstructHero::LoadHeroChoose() {
  if (heroChooseShow) engine::Destroy(heroChooseShow.get());
  heroChooseShow = {};
  HeroController* templ = Hero(codeHeroChoose);
  if (!templ || !stage) return;
  engine::GameObject* copy = engine::Instantiate(templ->gameObject(), &stage->transform());
  copy->transform().setLocalPosition(pointShowHero);
  copy->transform().setLocalScale(glm::vec3(scaleShowHero));
  copy->transform().setLocalEulerAngles({0, 180, 0});
  Modules::SetLayer(copy, "KVR-Hero", true);
  auto* hero = copy->getComponent<HeroController>();
  hero->SetupShowMenu(2);
  hero->CallAniMenu(hero->aniIdleMenu, 1, true);
  heroChooseShow = copy;
  badge(iconHeroSale, templ->iconSale);
  say(textNoteHero, AllLanguages::heroInfoHero[templ->noteHero][Modules::indexLanguage]);
  ShowHeroPrice();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

// The order of the tests matters: the hero in use is also in the unlocked list, so "selected" is
// checked first. A hero costing 2500 that is not owned shows "2500".
void PageConstructHero::ShowHeroPrice() {
  HeroController* templ = Hero(codeHeroChoose);
  std::string label = templ ? price(templ->costHero) : "";
  if (codeHeroChoose == Modules::codeHeroUse)
    label = AllLanguages::heroSelected[Modules::indexLanguage];
  else if (owns(Modules::listHeroUnlock, codeHeroChoose))
    label = AllLanguages::heroUnlocked[Modules::indexLanguage];
  say(textValueHero, label);
  // Kept so that ResetValueOriginHero can bring the label back after an error message.
  valueOriginButBuyHero = label;
}

// Puts the hero already on display onto the chosen board instead of building a new one. The card
// and price are filled in first, so they are right even when there is no rider.
void PageConstructHero::LoadSkisChoose() {
  SkisController* board = Skis(codeSkisChoose);
  if (!board) return;
  badge(iconSkisSale, board->iconSale);
  say(textNoteSkis, AllLanguages::heroInfoHoverboard[board->noteSkis][Modules::indexLanguage]);
  ShowSkisPrice();
  engine::GameObject* rider = heroChooseShow.get();
  if (!rider) return;
  rider->transform().setLocalPosition(pointShowSkis);
  rider->transform().setLocalScale(glm::vec3(scaleShowSkis));
  rider->transform().setLocalEulerAngles({20, 180, 0});
  auto* hero = rider->getComponent<HeroController>();
  // Points at the board's template, not at the copy attached below.
  hero->mySkis = &board->gameObject();
  hero->CallAniMenu(hero->aniRunSkis, 1, true);
  // Takes off the board from the previous choice. It is found by the name "Skis", which is why the
  // new copy is given that same name; without it, boards would pile up with each tap.
  Modules::RemoveModelUseItem(&rider->transform(), "Skis");
  engine::GameObject* deck = engine::Instantiate(board->gameObject(), &rider->transform());
  deck->setName("Skis");
  // Under his feet, as the ride puts it: the board's place for his body kind.
  deck->transform().setLocalPosition({0, 0.11f, 0.05f});
  deck->transform().setLocalEulerAngles({0, 0, 0});
  // Repeated from LoadHeroChoose because the board was added after the hero got his layer.
  Modules::SetLayer(rider, "KVR-Hero", true);
  for (const ObjectRef& part : hero->listObjectHide)
    if (part) part->setActive(false);
}

void PageConstructHero::ShowSkisPrice() {
  SkisController* board = Skis(codeSkisChoose);
  std::string label = board ? price(board->costSkis) : "";
  if (codeSkisChoose == Modules::codeSkisUse)
    label = AllLanguages::heroSelected[Modules::indexLanguage];
  else if (owns(Modules::listSkisUnlock, codeSkisChoose))
    label = AllLanguages::heroUnlocked[Modules::indexLanguage];
  say(textValueSkis, label);
  valueOriginButBuySkis = label;
}

void PageConstructHero::ButtonHeroClick(const std::string& codeHero) {
  PageMoves::ButtonSound();
  // Set before loading, since LoadHeroChoose reads it. This is just a preview: the hero in use
  // changes in ButtonCoinHeroClick.
  codeHeroChoose = codeHero;
  LoadHeroChoose();
  ResetButtonListHero(codeHero);
}

void PageConstructHero::ButtonSkisClick(const std::string& codeSkis) {
  PageMoves::ButtonSound();
  codeSkisChoose = codeSkis;
  LoadSkisChoose();
  ResetButtonListSkis(codeSkis);
}

// Leaving the page after a choice rebuilds the runner with it.
void PageConstructHero::MadeChoice() { Modules::statusGame = StatusGame::over; }

// Buys the previewed hero if he is not owned, then puts him in use; an owned hero goes straight to
// the second part. With 3000 coins and a cost of 2500, the purchase leaves 500. Taps are ignored
// while an error is showing.
void PageConstructHero::ButtonCoinHeroClick() {
  if (showErrorHero) return;
  HeroController* templ = Hero(codeHeroChoose);
  if (!templ) return;
  if (!owns(Modules::listHeroUnlock, codeHeroChoose)) {
    const float cost = templ->costHero;
    // A hero who is not owned and has no positive cost is not given away: the tap does nothing.
    if (cost <= 0) return;
    if (static_cast<float>(Modules::totalCoin) < cost) {
      showCoin::Show();
      ShowMessageErrorHero(AllLanguages::heroNotEnough[Modules::indexLanguage]);
      return;
    }
    Modules::totalCoin -= static_cast<int>(cost);
    ModulesSave::SaveCoin();
    UpdateTextCoinAndKey();
    Modules::listHeroUnlock.push_back(codeHeroChoose);
    ModulesSave::SaveListHeroUnlock();
  }
  Modules::codeHeroUse = codeHeroChoose;
  ModulesSave::SaveBodyHero();
  // Called after the code in use has changed, so the button now reads as selected.
  ShowHeroPrice();
  MadeChoice();
}

// Follows the same path as ButtonCoinHeroClick, with the board lists and the click sound added.
void PageConstructHero::ButtonCoinSkisClick() {
  if (showErrorSkis) return;
  PageMoves::ButtonSound();
  SkisController* board = Skis(codeSkisChoose);
  if (!board) return;
  if (!owns(Modules::listSkisUnlock, codeSkisChoose)) {
    const float cost = board->costSkis;
    if (cost <= 0) return;
    if (static_cast<float>(Modules::totalCoin) < cost) {
      // No showCoin::Show() here, unlike in the hero version, because ShowMessageErrorSkis calls
      // it itself.
      ShowMessageErrorSkis(AllLanguages::heroNotEnough[Modules::indexLanguage]);
      return;
    }
    Modules::totalCoin -= static_cast<int>(cost);
    ModulesSave::SaveCoin();
    UpdateTextCoinAndKey();
    Modules::listSkisUnlock.push_back(codeSkisChoose);
    ModulesSave::SaveListSkisUnlock();
  }
  Modules::codeSkisUse = codeSkisChoose;
  ModulesSave::SaveSkisHero();
  ShowSkisPrice();
  MadeChoice();
}

// Borrows the price label for the message. The flag blocks the coin button until the delayed reset
// clears it, so the two must stay paired.
void PageConstructHero::ShowMessageErrorHero(const std::string& textError) {
  showErrorHero = true;
  if (textValueHero) {
    textValueHero->text = textError;
    textValueHero->color = colorError;
  }
  // The string must match the entry in methods(); rename both together.
  callLater("ResetValueOriginHero", 1);
}

// The flag is cleared before the label is checked, so a missing label cannot leave the button
// blocked. If another hero was picked meanwhile, ShowHeroPrice has stored his label, and that is
// the one restored.
void PageConstructHero::ResetValueOriginHero() {
  showErrorHero = false;
  if (!textValueHero) return;
  textValueHero->text = valueOriginButBuyHero;
  textValueHero->color = colorOriginButBuyHero;
}

// Board counterpart of ShowMessageErrorHero, with its own flag and delayed reset, so an error on
// one panel does not block the other's button.
void PageConstructHero::ShowMessageErrorSkis(const std::string& textError) {
  showCoin::Show();
  showErrorSkis = true;
  if (textValueSkis) {
    textValueSkis->text = textError;
    textValueSkis->color = colorError;
  }
  callLater("ResetValueOriginSkis", 1);
}

void PageConstructHero::ResetValueOriginSkis() {
  showErrorSkis = false;
  if (!textValueSkis) return;
  textValueSkis->text = valueOriginButBuySkis;
  textValueSkis->color = colorOriginButBuySkis;
}

// Leaving is left to PageMoves, which is given this page's container as the one to leave.
void PageConstructHero::ButtonPlayClick() { PageMoves::Play(Modules::containHeroConstruct); }
void PageConstructHero::ButtonGoHomeClick() { PageMoves::Home(Modules::containHeroConstruct); }

void PageConstructHero::ButtonRankClick() {
  PageMoves::ButtonSound();
  PageMoves::Open(Modules::containHeroConstruct, Modules::containAchievement);
}
