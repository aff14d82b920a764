/*
 * Press starts the run through the main page, and tapped_ blocks repeats until frame sees the game
 * leave the menu state.
 */
#include "game/flow/TapToPlay.h"

#include "engine/core/GameObject.h"
#include "game/flow/PageMainGame.h"

const engine::MethodTable* TapToPlay::methods() const {
  static const auto table = engine::MethodTable::of<TapToPlay>({{"Press", &TapToPlay::Press}});
  return &table;
}

void TapToPlay::frame() {
  if (Modules::statusGame != StatusGame::menu) tapped_ = false;
}

void TapToPlay::Press() {
  PageMainGame* page = PageMainGame::Main();
  if (!page || tapped_ || Modules::statusGame != StatusGame::menu) return;
  if (page->containUIMenu && !page->containUIMenu->activeInHierarchy()) return;
  // Set before the call, so another press while the status still reads menu is dropped.
  tapped_ = true;
  page->ClickPlayGame(true);
}
