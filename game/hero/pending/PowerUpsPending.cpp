/*
 * Answers the hero's power-up calls: coins and keys go on to ItemRewards, while the other
 * operations at most log their name once and leave the hero untouched.
 */
#include "game/hero/pending/PowerUpsPending.h"

#include "game/hero/pending/PendingCall.h"
#include "game/track/ItemRewards.h"

void PowerUpsPending::RunFlyBalloon(HeroController&) {}  // runs every frame; nothing flies yet

void PowerUpsPending::SetDownBonusRoad(HeroController&, int) { PendingCall::Once("HeroController.SetDownBonusRoad"); }

// Coins and keys are counted for real; the power-ups come later.
void PowerUpsPending::RunFunctionItem(HeroController&, TypeItems typeItem, float, bool) {
  // The position and the panel flag are ignored, so a coin from a panel is credited like one from
  // the track.
  switch (typeItem) {
    case TypeItems::coin:
      ItemRewards::AddCoin();
      return;
    case TypeItems::key:
      ItemRewards::AddKey();
      return;
    // The other kinds share one log name, so after the first power-up the rest pass silently,
    // whatever their kind.
    default:
      PendingCall::Once("HeroController.RunFunctionItem (power-ups)");
  }
}

// checkFall has no effect in these three: true and false both leave the hero as he was.
void PowerUpsPending::RemoveJumperItem(bool) { PendingCall::Once("HeroController.RemoveJumperItem"); }
void PowerUpsPending::RemoveRocketItem(bool) { PendingCall::Once("HeroController.RemoveRocketItem"); }
void PowerUpsPending::RemoveCableItem(bool) { PendingCall::Once("HeroController.RemoveCableItem"); }
void PowerUpsPending::FlyBalloon(HeroController&) { PendingCall::Once("HeroController.FlyBalloon"); }
void PowerUpsPending::DestroyBalloon(HeroController&) { PendingCall::Once("HeroController.DestroyBalloon"); }
