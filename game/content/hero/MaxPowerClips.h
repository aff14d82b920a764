#pragma once
// Max's clips of the power-ups: running with the magnet held out, flying the
// jetpack, riding the hoverbike, the trampoline's tumble, the falls after a
// flight, the bonus-road leap, and the balloon's take-off and steering.
#include "game/hero/HeroClipSet.h"

class MaxPowerClips {
 public:
  static HeroClip RunMagnet();
  static HeroClip RunRocket(bool magnet);
  static HeroClip SideRocket(bool left, bool magnet);
  static HeroClip RunCable(bool magnet);
  static HeroClip SideCable(bool left, bool magnet);
  static HeroClip RunJumper();
  static HeroClip FallAfterFlight();
  static HeroClip RunBonus();
  static HeroClip BalloonUp();
  static HeroClip BalloonDriver();
};
