// The main screen's menu: captions, counters with their "+N" effects, the
// buttons and the offers, the back key and the window losing focus.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/BackKey.h"
#include "game/flow/CooldownKey.h"
#include "game/flow/MainScreenHooks.h"
#include "game/flow/MessagePauseGame.h"
#include "game/flow/MessageSetting.h"
#include "game/flow/PageMainGame.h"
#include "game/hero/RunUpHooks.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/PageAchievement.h"
#include "game/state/LifecycleHooks.h"
#include "game/track/ModulesTrack.h"

namespace {
// A caption not set in the scene is skipped. The text is picked at the time of the call, so a new
// indexLanguage shows only after ChangeAllLanguage runs again.
void say(const TextRef& text, const LanguageText& key) {
  if (text) text->text = key[Modules::indexLanguage];
}
void button() { Modules::PlayAudioClipFree(Modules::audioButton, false); }
// Looks at the whole hierarchy: a dialog switched on inside a hidden page does not count as shown.
bool shown(const ObjectRef& o) { return o && o->activeInHierarchy(); }

// The controller of a page, on its container's child "MainCamera".
template <class T>
T* pageController(const ObjectRef& container) {
  // Gives null if the container, its "MainCamera" child or the component is absent, so callers
  // test the result.
  if (!container) return nullptr;
  engine::Transform* cam = container->transform().find("MainCamera");
  return cam ? cam->gameObject().getComponent<T>() : nullptr;
}

void showPage(const ObjectRef& page) {
  if (Modules::containMainGame) Modules::containMainGame->setActive(false);
  if (page) page->setActive(true);
}
}  // namespace

void PageMainGame::OpenDialog(const ObjectRef& dialog) {
  if (!dialog) return;
  // The dialog is made active before its opening trigger is sent.
  dialog->setActive(true);
  if (auto* animator = dialog->getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
}

void PageMainGame::ChangeAllLanguage() {
  say(textTapToPlay, AllLanguages::menuTapToPlay);
  say(textButMission, AllLanguages::menuMissions);
  say(textButChallenge, AllLanguages::menuChallenge);
  say(textButTopRun, AllLanguages::menuTopRun);
  say(textButHero, AllLanguages::menuHero);
  say(textButShop, AllLanguages::menuShop);
  say(textButApply, AllLanguages::menuApply2);
  say(textButCancel, AllLanguages::menuCancel);
  say(textFindOpponents, AllLanguages::menuFindOpponents);
  say(textTitleBonusFirst, AllLanguages::playBonusTitle);
  say(textContentBonusFirst, AllLanguages::playBonusContent);
  say(textButtonBonusFirst, AllLanguages::playBonusButton);
  say(textNoteGetFree, AllLanguages::menuGetFree);
  say(textButOnline, AllLanguages::menuOnline);
}

// --- Counters ----------------------------------------------------------

void PageMainGame::EffectAddSkisKeys() {
  // Changes made during a run wait here: the old values stay, and the menu then shows the whole
  // difference as one effect.
  if (Modules::statusGame != StatusGame::menu) return;
  if (Modules::totalSkis != oldValueSkis) {
    // Going from 3 to 5 shows 2, and the counter's text follows 0.3 s later. A drop from 5 to 4
    // passes -1. As the old value starts at 0, the first check shows the full total.
    ModulesTrack::ShowPanelEffectAddPoint(Modules::totalSkis - oldValueSkis, {0, 0, 0}, parentSkis.get(), 0.3f);
    callLater("UpdateNewTotalSkis", 0.3f);
    // Remembered at once, not when the text changes, so the next check does not repeat the effect.
    oldValueSkis = Modules::totalSkis;
  }
  if (Modules::totalKey != oldValueKeys) {
    ModulesTrack::ShowPanelEffectAddPoint(Modules::totalKey - oldValueKeys, {0, 0, 0}, parentKey.get(), 0.3f);
    callLater("UpdateNewTotalKey", 0.3f);
    oldValueKeys = Modules::totalKey;
  }
}

void PageMainGame::UpdateNewTotalSkis() {
  // Reads the total when it runs, so a change within the 0.3 s delay is already included.
  if (textSkis) textSkis->text = std::to_string(Modules::totalSkis);
}

void PageMainGame::UpdateNewTotalKey() {
  if (textKey) textKey->text = std::to_string(Modules::totalKey);
}

// --- Offers and panels -------------------------------------------------

bool PageMainGame::CheckNoMessageShow() const {
  // The back key, the focus check and the rating offer all rely on this list. A new dialog has to
  // be added here, or they will act while it is open. Dialogs that are not set count as closed.
  for (const ObjectRef* o : std::initializer_list<const ObjectRef*>{
           &mesSetting, &mesPauseGame, &Modules::mesSaveMeBox, &Modules::mesNotEnoughKey, &getSkisBox, &getKeysBox,
           &missionsBox, &challengeBox, &listLanguageBox, &mesCountTime, &networkBox, &roomBox, &findOpponentsBox,
           &Modules::bonusFirstBox, &Modules::resultOnlineBox})
    if (shown(*o)) return false;
  return true;
}

void PageMainGame::ShowRateBox() {
  // Checked again because the call was scheduled a second earlier, and by now a run may have begun
  // or another page opened. An offer dropped here is not scheduled again by this method.
  if (Modules::statusGame != StatusGame::menu || !shown(Modules::containMainGame) || !shown(containUIMenu)) return;
  if (CheckNoMessageShow()) ButtonRateClick();
}

void PageMainGame::ShowMissionsChallenge() {
  if (!Modules::dataMissionsUse.empty()) {
    // The values are refreshed before the panel appears. An empty mission list leaves the panel as
    // it was.
    RunUpHooks::updateValueMissions();
    if (Modules::panelMissions) Modules::panelMissions->setActive(true);
  }
  if (!Modules::dataChallengeUse.empty()) {
    RunUpHooks::updateValueChallenge();
    if (Modules::panelChallenge) Modules::panelChallenge->setActive(true);
    // Only the challenge panel is put away by this timer; the missions panel is not touched by it.
    callLater("AudoHideChallenge", 2);
  }
}

void PageMainGame::AudoHideChallenge() {
  if (Modules::panelChallenge) Modules::panelChallenge->setActive(false);
}

void PageMainGame::ReCreateButtonItemBuys() {
  if (engine::GameObject* buy = Modules::containButtonBuy.get()) {
    std::vector<engine::GameObject*> old;
    // The children are gathered first, so destroying them cannot shift the indices this loop walks
    // over.
    for (int i = 0; i < buy->transform().childCount(); ++i) old.push_back(&buy->transform().child(i)->gameObject());
    for (engine::GameObject* o : old) engine::Destroy(o);
  }
  MainScreenHooks::createButtonItemBuys();
}

// The screen recorder is inert on this platform: stopping never succeeds.
void PageMainGame::ButtonStopRecord() {}
void PageMainGame::ButtonRecord() {}

void PageMainGame::HideCarPolice() {
  if (carPolice) carPolice->setActive(false);
}

// --- Buttons -------------------------------------------------------------

void PageMainGame::ButtonRankingClick() {
  button();
  LifecycleHooks::adCom();
  showPage(Modules::containAchievement);
  // Started after showPage has made the page active; without a controller the page is still shown.
  if (auto* results = pageController<PageAchievement>(Modules::containAchievement)) results->CallStart();
}

void PageMainGame::ButtonHeroClick() {
  button();
  LifecycleHooks::adCom();
  // Unless the hook is filled, the main screen is not hidden, so the player is not left on a page
  // nobody has set up.
  if (!MainScreenHooks::openHeroPage.filled()) return MainScreenHooks::openHeroPage();
  showPage(Modules::containHeroConstruct);
  MainScreenHooks::openHeroPage();
}

void PageMainGame::ButtonShopClick() {
  button();
  LifecycleHooks::adCom();
  // The same guard as for the hero page: the screens change only when the hook is filled.
  if (!MainScreenHooks::openShopPage.filled()) return MainScreenHooks::openShopPage();
  showPage(Modules::containShopItem);
  MainScreenHooks::openShopPage();
}

void PageMainGame::ButtonSkisMenuClick() {
  button();
  if (getSkisBox)
    if (auto* offer = getSkisBox->getComponent<CooldownKey>()) offer->ShowMessageBox();
  OpenDialog(getSkisBox);
  LifecycleHooks::adCom();
}

void PageMainGame::ButtonKeyMenuClick() {
  button();
  if (getKeysBox)
    if (auto* offer = getKeysBox->getComponent<CooldownKey>()) offer->ShowMessageBox();
  OpenDialog(getKeysBox);
  LifecycleHooks::adCom();
}

void PageMainGame::ButtonMissionsClick() {
  button();
  MainScreenHooks::missionsLanguage();
  OpenDialog(missionsBox);
  LifecycleHooks::adCom();
}

void PageMainGame::ButtonChallengeClick() {
  button();
  MainScreenHooks::challengeLanguage();
  OpenDialog(challengeBox);
  LifecycleHooks::adCom();
}

void PageMainGame::ButtonSettingClick() {
  button();
  if (mesSetting) {
    // Repeats the steps of OpenDialog so that StartShowMessage can run between making the dialog
    // active and sending its trigger.
    mesSetting->setActive(true);
    if (auto* setting = mesSetting->getComponent<MessageSetting>()) setting->StartShowMessage();
    if (auto* animator = mesSetting->getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
  }
  LifecycleHooks::adCom();
}

void PageMainGame::ButtonPauseGameClick() {
  LifecycleHooks::adCom();
  MainScreenHooks::adPause();
  // The back key and a lost focus also end up here, so this one test keeps an online race from
  // being paused by any of the three. The two hooks above have already run by then.
  if (Modules::startViewOnline) return;
  button();
  OpenDialog(mesPauseGame);
  if (mesPauseGame)
    if (auto* pause = mesPauseGame->getComponent<MessagePauseGame>()) pause->ShowMessageBox();
}

void PageMainGame::ButtonOnlineClick() {
  button();
  MainScreenHooks::openNetwork();
}

void PageMainGame::ButtonRateClick() { button(); }
void PageMainGame::ButtonShareFacebook() { button(); }
void PageMainGame::ButtonInviteFacebook() { button(); }

// --- Back key and focus ------------------------------------------------

void PageMainGame::CheckBackKey() {
  // The key press is taken only in a branch that acts on it. With a dialog open, or during the
  // walk-in, it is left untaken.
  if (!BackKey::Waiting() || !CheckNoMessageShow()) return;
  if (Modules::statusGame == StatusGame::play) {
    BackKey::Take();
    ButtonPauseGameClick();
  } else if (Modules::statusGame == StatusGame::menu && shown(containUIMenu)) {
    BackKey::Take();
    ButtonSettingClick();
  }
}

void PageMainGame::CheckFocusLost() {
  // An open dialog, such as the pause box itself, keeps a lost focus from opening the pause box
  // again.
  if (Modules::statusGame != StatusGame::play || !CheckNoMessageShow()) return;
  for (const engine::InputEvent& e : engine::Input::frameEvents())
    if (e.type == engine::InputEvent::Type::FocusLost) {
      ButtonPauseGameClick();
      // One pause is enough, even if the frame holds several focus events.
      return;
    }
}
