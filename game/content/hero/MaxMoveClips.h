#pragma once
// Max's clips of the run itself: the stride, sidesteps, looking back, the
// jump, the roll, the fall and the landing.
#include "game/hero/HeroClipSet.h"

class MaxMoveClips {
 public:
  static HeroClip Run();
  static HeroClip Side(bool left);
  static HeroClip LookBack(bool left);
  static HeroClip Jump();
  static HeroClip Roll();
  static HeroClip Fall();
  static HeroClip Land();
};
