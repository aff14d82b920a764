/*
 * Builds two hoverboard clips from two poses: a tucked hop and a riding stance that takes a sway
 * from -1 to 1. Call() ends in the unswayed stance, while Ride() starts at full sway to one side.
 */
#include "game/content/hero/MaxSkisClips.h"

#include "game/content/hero/MaxPoses.h"
#include "game/content/hero/PoseClip.h"

namespace {
// Knees bent, arms out for balance. The hips keep their heading, since the
// board hangs from them and must stay pointed down the track.
HeroPose stance(float sway) {
  // Upper leg, knee and foot pitch cancel out, -25 + 45 - 20 = 0, so the soles stay level on the
  // board.
  return HeroPose()
      .at({sway * 0.04f, 0.98f, 0})
      .r("Spine", 18, 0, sway * 4)
      .r("Chest", 0, -10 * sway, 0)
      .r("Head", -12, 8 * sway, 0)
      .r("UpperLeg.L", -25, 0, -8)
      .r("LowerLeg.L", 45)
      .r("Foot.L", -20)
      .r("UpperLeg.R", -25, 0, 8)
      .r("LowerLeg.R", 45)
      .r("Foot.R", -20)
      .r("UpperArm.L", 10, 0, -55 - 6 * sway)
      .r("LowerArm.L", -25)
      .r("UpperArm.R", 10, 0, 55 - 6 * sway)
      .r("LowerArm.R", -25);
}

HeroPose hop() {
  return HeroPose()
      .at({0, 1.25f, 0})
      .r("Spine", 25)
      .r("Head", -15)
      .r("UpperLeg.L", -70)
      .r("LowerLeg.L", 100)
      .r("UpperLeg.R", -70)
      .r("LowerLeg.R", 100)
      .r("UpperArm.L", -40, 0, -60)
      .r("LowerArm.L", -40)
      .r("UpperArm.R", -40, 0, 60)
      .r("LowerArm.R", -40);
}
}  // namespace

HeroClip MaxSkisClips::Call() {
  return PoseClip("MaxCallSkis").key(0, MaxPoses::RunPassing()).key(0.15f, hop()).key(0.35f, stance(0)).build();
}

HeroClip MaxSkisClips::Ride() {
  // First and last poses match, so the clip can repeat without a jump.
  return PoseClip("MaxRideSkis").key(0, stance(-1)).key(0.6f, stance(1)).key(1.2f, stance(-1)).build();
}
