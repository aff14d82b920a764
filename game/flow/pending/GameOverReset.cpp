/*
 * Adds up unscaled time while the game is over and resets the main page once delay is reached.
 */
#include "game/flow/pending/GameOverReset.h"

#include "engine/core/Time.h"
#include "game/flow/PageMainGame.h"

void GameOverReset::frame() {
  if (Modules::statusGame != StatusGame::over) {
    overFor_ = 0;
    return;
  }
  overFor_ += engine::Time::unscaledDeltaTime();
  if (overFor_ < delay) return;
  // Cleared first, so if the state stays over the next try waits a full delay.
  overFor_ = 0;
  if (PageMainGame* page = PageMainGame::Main()) {
    Modules::autoTapPlay = autoReplay;
    page->ResetGame();
  }
}
