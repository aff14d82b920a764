/*
 * Runs the dialog that asks before quitting. Showing it fills in the captions, activates the box
 * and fires its opening animation; hiding it goes the other way. Quitting is handed to the
 * advertising hook, which the "oppo" channel calls directly in place of the dialog.
 */
#include "game/flow/ExitGameBox.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/BackKey.h"
#include "game/flow/MainScreenHooks.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BridgeHooks.h"
#include "game/state/LifecycleHooks.h"

const engine::MethodTable* ExitGameBox::methods() const {
  static const auto table = engine::MethodTable::of<ExitGameBox>({
      {"ShowExitGameBox", &ExitGameBox::ShowExitGameBox},
      {"HideExitGameBox", &ExitGameBox::HideExitGameBox},
      {"QuitGame", &ExitGameBox::QuitGame},
  });
  return &table;
}

void ExitGameBox::ShowExitGameBox() {
  if (MainScreenHooks::channelName() == "oppo") {
    MainScreenHooks::adQuit();
    // Returns before anything is shown or played, so this channel never sees the box.
    return;
  }
  LifecycleHooks::adCom();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // Captions are set at every opening, so a language changed in the meantime is picked up.
  const int i = Modules::indexLanguage;
  if (textTitle) textTitle->text = AllLanguages::menuQuitGame[i];
  if (textNote) textNote->text = AllLanguages::menuExitNote[i];
  if (textQuit) textQuit->text = AllLanguages::menuQuitGame[i];
  if (textCancel) textCancel->text = AllLanguages::menuCancel[i];
  // The box is activated first, so the trigger goes to an animator on an active object.
  gameObject().setActive(true);
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
}

void ExitGameBox::HideExitGameBox() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // With an animator the box stays active while the closing animation plays; without one it is
  // hidden at once.
  if (auto* animator = gameObject().getComponent<engine::Animator>())
    animator->setTrigger("TriClose");
  else
    gameObject().setActive(false);
  BridgeHooks::adHome();
}

void ExitGameBox::QuitGame() { MainScreenHooks::adQuit(); }

void ExitGameBox::frame() {
  if (BackKey::Take()) HideExitGameBox();
}
