/*
 * Each call hands a label to PendingCall::Once and otherwise leaves the game as it is, except
 * CreateButtonItemBuys, which also disallows the hoverbike so that a run does not start with it
 * permitted.
 */
#include "game/flow/pending/MenuPending.h"

#include "game/hero/pending/PendingCall.h"
#include "game/state/Modules.h"

void MenuPending::ResetTerrain() { PendingCall::Once("TerrainController on the main camera (the test track stands in)"); }
void MenuPending::ShowMissionDialogs() { PendingCall::Once("MissionsController.StartShowMessage"); }

void MenuPending::CreateButtonItemBuys() {
  PendingCall::Once("PageMainGame.CreateButtonItemBuys");
  Modules::SetAllowHoverbike(false);
}

void MenuPending::CheckAvatarEnemy() { PendingCall::Once("PageMainGame.CheckAvatarEnemy"); }
void MenuPending::AttachSkis(HeroController&) { PendingCall::Once("SkisController (hoverboard model on the hero)"); }
