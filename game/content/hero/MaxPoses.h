#pragma once
// The poses Max's clips are built from: standing, and the four beats of the
// running stride (left foot forward, passing, right foot forward, passing).
#include "game/content/hero/HeroPose.h"

class MaxPoses {
 public:
  static HeroPose Stand();
  static HeroPose RunLeftForward();
  static HeroPose RunPassing();
  static HeroPose RunRightForward() { return RunLeftForward().mirrored(); }
  static HeroPose RunPassingOther() { return RunPassing().mirrored(); }
};
