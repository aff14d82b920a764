/*
 * Static calls that keep no state of their own, so no instance is needed. HeroController is only
 * declared, which is enough for passing it by reference.
 */
#pragma once
// Stand-ins for the power-ups carried by the hero.
#include "game/state/GameTypes.h"

class HeroController;

class PowerUpsPending {
 public:
  static void RunFlyBalloon(HeroController& hero);
  static void SetDownBonusRoad(HeroController& hero, int typeDown);
  // Only coin and key have an effect; pointX and fromPanel change nothing.
  static void RunFunctionItem(HeroController& hero, TypeItems typeItem, float pointX, bool fromPanel);
  static void RemoveJumperItem(bool checkFall);
  static void RemoveRocketItem(bool checkFall);
  static void RemoveCableItem(bool checkFall);
  static void FlyBalloon(HeroController& hero);
  static void DestroyBalloon(HeroController& hero);
};
