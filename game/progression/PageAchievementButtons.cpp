/*
 * Carries the ways out of the results page and its tab buttons. Leaving for the game swaps the
 * containers first and then messages the main controller, choosing the message by
 * Modules::statusGame; leaving for the shop starts that page with CallStart. Hiding the page is
 * expected to end its delayed calls through disabled().
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/progression/BridgeHooks.h"
#include "game/progression/PageAchievement.h"
#include "game/state/LifecycleHooks.h"

namespace {
void setActive(const ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

// The main game controller sits on the main screen's camera object.
engine::GameObject* mainController() {
  // CamContent is preferred and MainCamera is the fallback; the result can be null, which the
  // callers test before sending.
  engine::GameObject* game = Modules::containMainGame.get();
  if (engine::GameObject* cam = Modules::GetChildGameObject(game, "CamContent")) return cam;
  return Modules::GetChildGameObject(game, "MainCamera");
}

void buttonSound() { Modules::PlayAudioClipFree(Modules::audioButton, false); }
}  // namespace

void PageAchievement::frame() {
  if (engine::Input::useKeyDown(engine::Key::Escape)) ButtonGoHomeClick();
}

// Drops the blink chain and a queued PostScoreWorld, so neither acts on a page that is off.
void PageAchievement::disabled() { cancelAllCalls(); }

void PageAchievement::ShowMainGame() {
  setActive(Modules::containMainGame, true);
  setActive(Modules::containAchievement, false);
}

void PageAchievement::ButtonPlayClick() {
  Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
  // Set before the message goes out, so the main controller already finds it when it handles
  // ResetGame or CheckTapNow.
  Modules::autoTapPlay = true;
  ShowMainGame();
  engine::GameObject* page = mainController();
  if (!page) return;
  page->sendMessage(Modules::statusGame == StatusGame::over ? "ResetGame" : "CheckTapNow");
}

void PageAchievement::ButtonGoHomeClick() {
  BridgeHooks::adHome();
  buttonSound();
  ShowMainGame();
  // A game that is not over is left as it stands; only a finished one is reset.
  if (Modules::statusGame != StatusGame::over) return;
  if (engine::GameObject* page = mainController()) page->sendMessage("ResetGame");
}

void PageAchievement::ButtonShopClick() {
  LifecycleHooks::adCom();
  buttonSound();
  setActive(Modules::containShopItem, true);
  setActive(Modules::containAchievement, false);
  if (engine::GameObject* shop = Modules::GetChildGameObject(Modules::containShopItem.get(), "MainCamera"))
    shop->sendMessage("CallStart");
}

void PageAchievement::ButtonTopCountryClick() { buttonSound(); }
void PageAchievement::ButtonTopWorldClick() { buttonSound(); }
void PageAchievement::ButtonTopMultiplayerClick() { buttonSound(); }
void PageAchievement::ButtonTopFacebookClick() { buttonSound(); }
