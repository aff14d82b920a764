/*
 * Gives 0 for every hero and logs once, at the first call with a hero.
 */
#include "game/track/pending/HeroGroundStandIn.h"

#include "engine/core/Log.h"

float HeroGroundStandIn::GetGroundNear(engine::GameObject* hero) {
  static bool logged = false;
  if (hero && !logged) {
    logged = true;
    engine::log("HeroController.GetGroundNear (stand-in): ground height 0");
  }
  return 0;
}
