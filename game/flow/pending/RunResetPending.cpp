/*
 * Puts the shared Modules state back to its starting values in one pass: counters and power flags
 * first, then the crack-glass panel, then the tutorial if it is still on.
 */
#include "game/flow/pending/RunResetPending.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/hero/pending/PendingCall.h"
#include "game/state/Modules.h"

namespace {
void resetCounters() {
  // The menu state also re-arms what waits for it, such as MenuTap, which accepts a press only in
  // this state.
  Modules::statusGame = StatusGame::menu;
  Modules::startBonusRoad = false;
  Modules::speedGame = 0.78f;
  Modules::speedAddMoreUse = 1;
  Modules::coinPlayer = 0;
  Modules::scorePlayer = 0;
  Modules::xPointPlayer = 1;
  Modules::numberXpoint = 1;
  // All power flags drop together; one left on would carry into the next run, where
  // CameraController, for one, reads useJumper, useRocket and useCable.
  Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
  Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useBonus = false;
  Modules::allowUseHoverbike = true;
  Modules::distanceEnemy = 1;
  Modules::timeSaveMe = 0;
  Modules::totalMysteryBox = 0;
  Modules::pitchCoin = 0.95f;
  Modules::oldTime = 0;
  Modules::showScorePlay = false;
  Modules::runGameOverEffect = false;
  Modules::getPointFirst = false;
}

void resetGuide() {
  engine::GameObject* guide = Modules::panelGameGuide.get();
  if (Modules::gameGuide != "YES") return;
  Modules::stepGuide = 0;
  // The step count is already back at 0 here, so a scene without a guide panel still restarts the
  // tutorial from its first step.
  if (!guide) return;
  // Direct children hidden during the last run come back, before the text and arrow are set for
  // the first step.
  for (engine::Transform* child : guide->transform().children()) child->gameObject().setActive(true);
  if (engine::GameObject* text = Modules::GetChildGameObject(guide, "TextGuide"))
    if (auto* t = text->getComponent<engine::Text>()) t->text = "Swipe left";
  if (engine::GameObject* arrow = Modules::GetChildGameObject(guide, "ArrowGuide"))
    arrow->transform().setLocalEulerAngles({0, 0, 0});
}
}  // namespace

void RunResetPending::ResetGame() {
  PendingCall::Once("Modules.ResetGame (missions, rivals, panels, item buttons)");
  resetCounters();
  if (Modules::panelCrackGlass) Modules::panelCrackGlass->setActive(false);
  resetGuide();
  Modules::startViewOnline = false;
}
