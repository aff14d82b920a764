/*
 * Screen and effect calls log their name once and do nothing more. HasItemPanel logs nothing and
 * answers false for any code, so no caller is told that a panel is open.
 */
#include "game/hero/pending/ScreensPending.h"

#include "game/hero/pending/PendingCall.h"

void ScreensPending::ShowMissionsChallenge() { PendingCall::Once("PageMainGame.ShowMissionsChallenge"); }
void ScreensPending::ButtonStopRecord() { PendingCall::Once("PageMainGame.ButtonStopRecord"); }
void ScreensPending::AdWin() { PendingCall::Once("AdShow.AdWin"); }
bool ScreensPending::HasItemPanel(std::string_view) { return false; }
void ScreensPending::ResetHeightFog() { PendingCall::Once("ChangeHeightFog.ResetValue"); }
