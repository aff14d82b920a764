/*
 * Fills the run lifecycle's hooks with functions that reach the main screen's objects. Install()
 * only stores the functions; the page, high items and chaser are looked up when a hook is called.
 */
#include "game/flow/FlowRunHooks.h"

#include "engine/core/GameObject.h"
#include "game/flow/PageMainGame.h"
#include "game/hero/ClearAround.h"
#include "game/progression/pending/BridgePending.h"
#include "game/state/RunHooks.h"
#include "game/track/EnemyController.h"
#include "game/track/HighItemsController.h"
#include "game/track/TerrainController.h"

namespace {
std::optional<RunHooks::Resume> trackResumePoint() {
  // No page, or a page without a terrain controller, gives an empty result instead of a made-up
  // resume point.
  PageMainGame* page = PageMainGame::Main();
  auto* terrain = page ? page->gameObject().getComponent<TerrainController>() : nullptr;
  if (!terrain) return std::nullopt;
  RunHooks::Resume resume;
  resume.point = terrain->GetPointRunTerrain();
  resume.codes = terrain->listCodeTerrain;
  return resume;
}
}  // namespace

void FlowRunHooks::Install() {
  RunHooks::getPointRunTerrain = &trackResumePoint;
  // Looked up at each call, so no pointer to an old controller is kept, and the call does nothing
  // when there is none.
  RunHooks::resetHighItems = [] {
    if (HighItemsController* items = HighItemsController::Find()) items->ResetAllItems();
  };
  RunHooks::clearAround = &ClearAround::Around;
  RunHooks::restartChaser = [](bool firstStart) {
    if (EnemyController* chaser = EnemyController::Current()) chaser->ReStart(firstStart);
  };
  RunHooks::adCom = &BridgePending::AdCom;
}
