/*
 * Logs the first call only; the static flag lasts as long as the process.
 */
#include "game/track/pending/AdShowStandIn.h"

#include "engine/core/Log.h"

void AdShowStandIn::AdLoadEnd() {
  static bool logged = false;
  if (logged) return;
  logged = true;
  engine::logDebug("AdShow.AdLoadEnd (stand-in): no advertising bridge yet");
}
