#include "game/progression/pending/BridgePending.h"

#include "engine/core/Log.h"

void BridgePending::AdLoad() {
  static bool logged = false;
  if (logged) return;
  logged = true;
  engine::log("not built yet: AdShow.AdLoad");
}
