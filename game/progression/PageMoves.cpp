/*
 * Shared navigation for pages that live in containers. A move shows the target before hiding the
 * page it came from, then sends the message that starts the target. Play and Home go back to the
 * main game and pick their message from Modules::statusGame.
 */
#include "game/progression/PageMoves.h"

#include "engine/core/GameObject.h"
#include "game/progression/BridgeHooks.h"

namespace {
void setActive(const ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

engine::GameObject* mainController() {
  engine::GameObject* game = Modules::containMainGame.get();
  if (engine::GameObject* cam = Modules::GetChildGameObject(game, "CamContent")) return cam;
  return Modules::GetChildGameObject(game, "MainCamera");
}

// Ends with from hidden, so callers must pass the container they are leaving, not the main one.
void showMainGame(const ObjectRef& from) {
  setActive(Modules::containMainGame, true);
  setActive(from, false);
}
}  // namespace

void PageMoves::ButtonSound() { Modules::PlayAudioClipFree(Modules::audioButton, false); }

bool PageMoves::Shown(const ObjectRef& container) { return container && container->activeInHierarchy(); }

void PageMoves::Open(const ObjectRef& from, const ObjectRef& to) {
  setActive(to, true);
  // A page may be reopened onto itself; hiding from in that case would switch off the container
  // just shown.
  if (from != to) setActive(from, false);
  if (engine::GameObject* cam = Modules::GetChildGameObject(to.get(), "MainCamera")) cam->sendMessage("CallStart");
}

void PageMoves::Play(const ObjectRef& from) {
  Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
  // This flag is what separates Play from Home after a game over: both send ResetGame, but only
  // Play sets it, and it does so before sending.
  Modules::autoTapPlay = true;
  showMainGame(from);
  if (engine::GameObject* page = mainController())
    page->sendMessage(Modules::statusGame == StatusGame::over ? "ResetGame" : "CheckTapNow");
}

void PageMoves::Home(const ObjectRef& from) {
  BridgeHooks::adHome();
  ButtonSound();
  showMainGame(from);
  if (Modules::statusGame != StatusGame::over) return;
  if (engine::GameObject* page = mainController()) page->sendMessage("ResetGame");
}
