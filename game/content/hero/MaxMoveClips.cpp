/*
 * Builds the clips for ordinary running and its moves by keying whole poses at times in seconds
 * and handing them to PoseClip. The stride's four beats come from MaxPoses, and sidesteps, the
 * look back, the roll and the landing finish on one of them so that the run can carry on from
 * there. Poses used by a single move are written beside it. Left and right versions come from one
 * description, either mirrored or with a changed sign, so an edit to one side reaches both.
 */
#include "game/content/hero/MaxMoveClips.h"

#include "game/content/hero/MaxPoses.h"
#include "game/content/hero/PoseClip.h"

namespace {
constexpr float kBeat = 0.15f;  // a quarter of the 0.6 s stride

// The lean to the left: a positive z turn tips the hips toward -x. Spine and head turn back 4 and
// 10 of those 16 degrees, which keeps the head nearly level.
HeroPose sideLean() {
  return HeroPose()
      .at({0, 0.93f, 0})
      .r("Hips", 0, 0, 16)
      .r("Spine", 10, 0, -4)
      .r("Head", -6, 0, -10)
      .r("UpperLeg.L", -35, 0, -6)
      .r("LowerLeg.L", 60)
      .r("UpperLeg.R", 5, 0, 24)
      .r("LowerLeg.R", 18)
      .r("UpperArm.L", -25, 0, -45)
      .r("LowerArm.L", -40)
      .r("UpperArm.R", 20, 0, 50)
      .r("LowerArm.R", -30);
}

// Only the hips take the turn; the limbs keep one folded shape, so keys with different turns spin
// the same ball. The low hips height is a default that a caller can replace with at().
HeroPose curled(float turn) {
  return HeroPose()
      .at({0, 0.5f, 0})
      .r("Hips", turn)
      .r("Spine", 35)
      .r("Head", 35)
      .r("UpperLeg.L", -110)
      .r("LowerLeg.L", 135)
      .r("Foot.L", -20)
      .r("UpperLeg.R", -110)
      .r("LowerLeg.R", 135)
      .r("Foot.R", -20)
      .r("UpperArm.L", -85, 0, -10)
      .r("LowerArm.L", -95)
      .r("UpperArm.R", -85, 0, 10)
      .r("LowerArm.R", -95);
}
}  // namespace

// The last key repeats the first pose at 0.6 s, so the clip can loop without a jump. The second
// half is the first one mirrored.
HeroClip MaxMoveClips::Run() {
  return PoseClip("MaxRun")
      .key(0, MaxPoses::RunLeftForward())
      .key(kBeat, MaxPoses::RunPassing())
      .key(2 * kBeat, MaxPoses::RunRightForward())
      .key(3 * kBeat, MaxPoses::RunPassingOther())
      .key(4 * kBeat, MaxPoses::RunLeftForward())
      .build();
}

HeroClip MaxMoveClips::Side(bool left) {
  // Only the lean is mirrored. Both versions start and end on the same unmirrored stride poses.
  const HeroPose lean = left ? sideLean() : sideLean().mirrored();
  return PoseClip(left ? "MaxSideLeft" : "MaxSideRight")
      .key(0, MaxPoses::RunPassing())
      .key(0.1f, lean)
      .key(0.24f, MaxPoses::RunLeftForward())
      .build();
}

HeroClip MaxMoveClips::LookBack(bool left) {
  // Still running, the upper body turns to look over the shoulder at the chaser.
  const float s = left ? -1.f : 1.f;
  // Only chest and head are named, so legs, arms and hips height go on running underneath. These
  // turns replace the beat's own chest and head turns, and together they bring the face round by
  // about 100 degrees.
  const HeroPose look = HeroPose().r("Chest", 0, 38 * s, 0).r("Head", -5, 62 * s, 0);
  const HeroPose beats[4] = {MaxPoses::RunLeftForward(), MaxPoses::RunPassing(), MaxPoses::RunRightForward(),
                             MaxPoses::RunPassingOther()};
  PoseClip clip(left ? "MaxLookBackLeft" : "MaxLookBackRight");
  // Nine keys span eight beats, two strides in 1.2 s, and i = 8 wraps to beat 0 so the end matches
  // the start. The look is on keys 2 to 5, from 0.3 to 0.75 s; the plain beats either side leave
  // one beat to turn and one to return.
  for (int i = 0; i <= 8; ++i) {
    const HeroPose& beat = beats[i % 4];
    clip.key(i * kBeat, i >= 2 && i <= 5 ? beat.with(look) : beat);
  }
  return clip.build();
}

HeroClip MaxMoveClips::Jump() {
  const HeroPose takeOff = HeroPose()
                               .at({0, 0.9f, 0})
                               .r("Spine", 8)
                               .r("UpperLeg.L", -45)
                               .r("LowerLeg.L", 55)
                               .r("UpperLeg.R", 25)
                               .r("LowerLeg.R", 35)
                               .r("UpperArm.L", -70, 0, -15)
                               .r("LowerArm.L", -30)
                               .r("UpperArm.R", -70, 0, 15)
                               .r("LowerArm.R", -30);
  const HeroPose leap = HeroPose()
                            .at({0, 1.0f, 0})
                            .r("Spine", 10)
                            .r("Head", -12)
                            .r("UpperLeg.L", -88)
                            .r("LowerLeg.L", 98)
                            .r("Foot.L", -20)
                            .r("UpperLeg.R", 35)
                            .r("LowerLeg.R", 75)
                            .r("Foot.R", 30)
                            .r("UpperArm.L", -150, 0, -20)
                            .r("LowerArm.L", -20)
                            .r("UpperArm.R", 40, 0, 28)
                            .r("LowerArm.R", -50);
  // No hips place is given, so this pose uses the resting height of 0.95, down from 1.0 in the
  // leap.
  const HeroPose reach = HeroPose()
                             .r("Spine", 6)
                             .r("UpperLeg.L", -40)
                             .r("LowerLeg.L", 40)
                             .r("UpperLeg.R", -20)
                             .r("LowerLeg.R", 50)
                             .r("UpperArm.L", -35, 0, -55)
                             .r("LowerArm.L", -30)
                             .r("UpperArm.R", -35, 0, 55)
                             .r("LowerArm.R", -30);
  // The leap is keyed twice, at 0.25 and 0.9, so it is held through the air and only then changes
  // to the reach for the ground.
  return PoseClip("MaxJump").key(0, takeOff).key(0.25f, leap).key(0.9f, leap).key(1.3f, reach).build();
}

// While he is curled, successive keys are at most 90 degrees apart, which keeps the direction of
// the spin definite. Keys at 0 and 360 alone would describe the same orientation. The hips drop
// from 0.7 to 0.5 for the spin and rise to 0.6 before the body opens.
HeroClip MaxMoveClips::Roll() {
  // Tucked into a ball, one somersault forward about the hips, then up into the stride.
  return PoseClip("MaxRoll")
      .key(0, curled(25).at({0, 0.7f, 0}))
      .key(0.08f, curled(90))
      .key(0.18f, curled(180))
      .key(0.28f, curled(270))
      .key(0.38f, curled(360))
      .key(0.46f, curled(360).at({0, 0.6f, 0}))
      .key(0.6f, MaxPoses::RunLeftForward())
      .build();
}

HeroClip MaxMoveClips::Fall() {
  const HeroPose flail = HeroPose()
                             .r("Spine", -6)
                             .r("Head", -15)
                             .r("UpperLeg.L", -40)
                             .r("LowerLeg.L", 60)
                             .r("UpperLeg.R", -10)
                             .r("LowerLeg.R", 35)
                             .r("UpperArm.L", -160, 0, -40)
                             .r("LowerArm.L", -20)
                             .r("UpperArm.R", -160, 0, 40)
                             .r("LowerArm.R", -20);
  // Changes only the upper arms, spreading them from 40 to 65 degrees; forearms, legs and trunk
  // stay as in the first flail.
  const HeroPose flail2 = flail.with(HeroPose().r("UpperArm.L", -135, 0, -65).r("UpperArm.R", -135, 0, 65));
  return PoseClip("MaxFall").key(0, MaxPoses::RunPassing()).key(0.2f, flail).key(0.5f, flail2).build();
}

HeroClip MaxMoveClips::Land() {
  // On each side the leg's x turns add up to zero, -75 + 115 - 40 and -70 + 110 - 40, so the soles
  // stay flat while the hips sink to 0.68. Change one joint and the others must make up for it.
  const HeroPose squat = HeroPose()
                             .at({0, 0.68f, 0})
                             .r("Spine", 28)
                             .r("UpperLeg.L", -75)
                             .r("LowerLeg.L", 115)
                             .r("Foot.L", -40)
                             .r("UpperLeg.R", -70)
                             .r("LowerLeg.R", 110)
                             .r("Foot.R", -40)
                             .r("UpperArm.L", -45, 0, -25)
                             .r("LowerArm.L", -40)
                             .r("UpperArm.R", -45, 0, 25)
                             .r("LowerArm.R", -40);
  return PoseClip("MaxLand").key(0, MaxPoses::Stand()).key(0.12f, squat).key(0.4f, MaxPoses::RunLeftForward()).build();
}
