/*
 * Both race calls only log their name once; no room changes.
 */
#include "game/hero/pending/RacePending.h"

#include "game/hero/pending/PendingCall.h"

void RacePending::ResetRoom() { PendingCall::Once("NetworkMagnager.ResetRoom"); }
void RacePending::CancelRoom() { PendingCall::Once("NetworkMagnager.CancelRoom"); }
