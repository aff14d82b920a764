/*
 * Runs the pause dialog and its three ways on. Showing it writes the captions and stops game time
 * by setting the time scale to zero. Closing it hands over to the countdown if there is one, or
 * else restarts time directly. Going home restarts time, banks the run's score and coins, and only
 * then resets the game. The settings open on top, with time still stopped.
 */
#include "game/flow/MessagePauseGame.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/flow/BackKey.h"
#include "game/flow/MessageTimeCount.h"
#include "game/flow/PageMainGame.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BridgeHooks.h"
#include "game/progression/ModulesSave.h"

const engine::MethodTable* MessagePauseGame::methods() const {
  static const auto table = engine::MethodTable::of<MessagePauseGame>({
      {"ShowMessageBox", &MessagePauseGame::ShowMessageBox},
      {"ButtonCloseClick", &MessagePauseGame::ButtonCloseClick},
      {"ButtonHomeClick", &MessagePauseGame::ButtonHomeClick},
      {"ButtonSettingClick", &MessagePauseGame::ButtonSettingClick},
  });
  return &table;
}

// Without an animator only "TriClose" has an effect, hiding the dialog; other triggers do nothing.
// The string_view compares the text, as comparing two char pointers would test addresses.
void MessagePauseGame::FireTrigger(const char* trigger) {
  if (auto* animator = gameObject().getComponent<engine::Animator>())
    animator->setTrigger(trigger);
  else if (std::string_view(trigger) == "TriClose")
    gameObject().setActive(false);
}

void MessagePauseGame::UpdateLanguages() {
  const int i = Modules::indexLanguage;
  if (textSetting) textSetting->text = AllLanguages::playSetting[i];
  if (textGoHome) textGoHome->text = AllLanguages::playGoHome[i];
  if (textButUpVideo) textButUpVideo->text = AllLanguages::menuUpVideo[i];
  if (textTitle) textTitle->text = AllLanguages::playPaused[i];
  if (textResume) textResume->text = AllLanguages::playResume[i];
}

void MessagePauseGame::ShowMessageBox() {
  UpdateLanguages();
  engine::Time::setTimeScale(0);
}

void MessagePauseGame::frame() {
  // The settings opened from here take the back key first.
  PageMainGame* page = PageMainGame::Main();
  // This is tested before Take(), so the back press is left for the settings while they are open.
  const bool settingsOpen = page && page->mesSetting && page->mesSetting->activeInHierarchy();
  if (!settingsOpen && BackKey::Take()) ButtonCloseClick();
}

void MessagePauseGame::ButtonCloseClick() {
  FireTrigger("TriClose");
  // With a countdown, time is not restarted here: the scale stays as it is and the countdown takes
  // over.
  if (engine::GameObject* count = countTimeResume.get()) {
    count->setActive(true);
    if (auto* timer = count->getComponent<MessageTimeCount>()) {
      // The counter template has to be in place before StartCount(); if none is set here, the
      // timer keeps its own.
      if (effectCount) timer->effectTimeShow = effectCount;
      timer->StartCount();
    }
  } else {
    engine::Time::setTimeScale(1);
  }
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessagePauseGame::ButtonHomeClick() {
  BridgeHooks::adHome();
  // Going home skips the countdown, so time must be restarted here or the menu would stay frozen.
  engine::Time::setTimeScale(1);
  Modules::UpdateIndexRunTerrain();
  // The stored score is a best score: with 500 stored, a run of 620 replaces it, and a run of 400
  // changes and saves nothing.
  if (Modules::totalScore < Modules::scorePlayer) {
    Modules::totalScore = Modules::scorePlayer;
    ModulesSave::SaveScore();
  }
  // Coins add up instead: 100 stored and 30 from the run make 130. This happens before
  // ResetGame(), while the run's count is still at hand.
  Modules::totalCoin += Modules::coinPlayer;
  ModulesSave::SaveCoin();
  gameObject().setActive(false);
  if (PageMainGame* page = PageMainGame::Main()) page->ResetGame();
}

// The pause dialog's own way into the settings; the run stays paused under it.
void MessagePauseGame::ButtonSettingClick() {
  if (PageMainGame* page = PageMainGame::Main()) page->ButtonSettingClick();
}
