/*
 * Chaser calls change nothing in the run: each logs its operation name once, whatever its
 * argument.
 */
#include "game/hero/pending/ChaserPending.h"

#include "game/hero/pending/PendingCall.h"

void ChaserPending::SetNearFarPoint(bool) { PendingCall::Once("EnemyController.SetNearFarPoint"); }
void ChaserPending::HideMesh() { PendingCall::Once("EnemyController.HideMesh"); }
void ChaserPending::ReStart(bool) { PendingCall::Once("EnemyController.ReStart"); }
