/*
 * Both calls log once, but SetAllowHoverbike stores its flag on each call, since the once-only
 * rule covers just the log line.
 */
#include "game/hero/pending/RunLifecyclePending.h"

#include "game/hero/pending/PendingCall.h"
#include "game/state/Modules.h"

void RunLifecyclePending::HandleGameOver() { PendingCall::Once("Modules.HandleGameOver"); }

void RunLifecyclePending::SetAllowHoverbike(bool valueSet) {
  PendingCall::Once("Modules.SetAllowHoverbike (item button locks)");
  Modules::allowUseHoverbike = valueSet;
}
