#pragma once
// Max's clips on the hoverboard: the hop onto it and the riding stance.
#include "game/hero/HeroClipSet.h"

class MaxSkisClips {
 public:
  static HeroClip Call();
  static HeroClip Ride();
};
