/*
 * Points the run lifecycle's save hooks at the ModulesSave routines; saving the resume point runs
 * five of them in a row.
 */
#include "game/progression/SaveRunHooks.h"

#include "game/progression/ModulesSave.h"
#include "game/state/RunHooks.h"

void SaveRunHooks::Install() {
  RunHooks::saveKey = &ModulesSave::SaveKey;
  RunHooks::saveCoin = &ModulesSave::SaveCoin;
  RunHooks::saveResumePoint = [] {
    ModulesSave::SaveIndexTypeTerrain();
    ModulesSave::SaveIndexRunTerrain();
    ModulesSave::SavePointRunTerrain();
    ModulesSave::SavePointHeroTerrain();
    ModulesSave::SaveCodeRunTerrain();
  };
}
