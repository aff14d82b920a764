#include "game/hero/pending/PowerUpsPending.h"

#include "game/hero/pending/PendingCall.h"

void PowerUpsPending::RunFlyBalloon(HeroController&) {}  // runs every frame; nothing flies yet

void PowerUpsPending::SetDownBonusRoad(HeroController&, int) { PendingCall::Once("HeroController.SetDownBonusRoad"); }

void PowerUpsPending::RunFunctionItem(HeroController&, TypeItems, float, bool) {
  PendingCall::Once("HeroController.RunFunctionItem");
}

void PowerUpsPending::RemoveJumperItem(bool) { PendingCall::Once("HeroController.RemoveJumperItem"); }
void PowerUpsPending::RemoveRocketItem(bool) { PendingCall::Once("HeroController.RemoveRocketItem"); }
void PowerUpsPending::RemoveCableItem(bool) { PendingCall::Once("HeroController.RemoveCableItem"); }
void PowerUpsPending::FlyBalloon(HeroController&) { PendingCall::Once("HeroController.FlyBalloon"); }
void PowerUpsPending::DestroyBalloon(HeroController&) { PendingCall::Once("HeroController.DestroyBalloon"); }
