/*
 * Each kind raises its own total and only then saves it, so the stored value includes the prize;
 * an unknown kind is logged and changes nothing.
 */
#include "game/hero/BonusReward.h"

#include "engine/core/Log.h"
#include "game/progression/ModulesSave.h"
#include "game/state/Modules.h"

void BonusReward::Grant(int kind, int amount) {
  // Zero and negative amounts are dropped, so a grant cannot take stock away.
  if (amount <= 0) return;
  switch (kind) {
    case 1:
      Modules::totalKey += amount;
      ModulesSave::SaveKey();
      break;
    case 2:
      Modules::totalSkis += amount;
      ModulesSave::SaveSkis();
      break;
    case 3:
      Modules::totalHeadStart += amount;
      ModulesSave::SaveHeadStart();
      break;
    case 4:
      Modules::totalScoreBooster += amount;
      ModulesSave::SaveScoreBooster();
      break;
    default: engine::log("BonusReward: no prize of kind ", kind, "; nothing granted"); break;
  }
}
