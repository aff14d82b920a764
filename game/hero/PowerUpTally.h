#pragma once
// Counts what took effect on the hero in this process, by kind, for the
// headless run's report ("jetpack 2, magnet 3, ...").
#include <string>

#include "game/state/GameTypes.h"

class PowerUpTally {
 public:
  static void Count(TypeItems kind);
  static int Of(TypeItems kind);
  // Every kind but coins that took effect at least once, in enum order.
  static std::string Summary();
  static void Clear();
  static const char* Name(TypeItems kind);
};
