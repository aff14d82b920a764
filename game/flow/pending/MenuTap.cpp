/*
 * A press starts the run only with a main page, the menu state and a visible menu, and frame
 * re-arms it once the state is no longer menu.
 */
#include "game/flow/pending/MenuTap.h"

#include "engine/core/GameObject.h"
#include "game/flow/PageMainGame.h"

const engine::MethodTable* MenuTap::methods() const {
  static const auto table = engine::MethodTable::of<MenuTap>({{"Press", &MenuTap::Press}});
  return &table;
}

void MenuTap::frame() {
  if (Modules::statusGame != StatusGame::menu) tapped_ = false;
}

void MenuTap::Press() {
  PageMainGame* page = PageMainGame::Main();
  if (!page || tapped_ || Modules::statusGame != StatusGame::menu) return;
  if (page->containUIMenu && !page->containUIMenu->activeInHierarchy()) return;
  // Marked before the call, so a repeated press cannot start the run twice.
  tapped_ = true;
  page->ClickPlayGame(true);
}
