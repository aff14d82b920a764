/*
 * Writes the death and menu clips as whole-body poses set at key times, which PoseClip turns into
 * curves. Poses are put together from smaller ones: armsUp() gives the raised arms, with() adds
 * further turns, and a copy is altered where two keys differ only in the hips. The deaths start
 * from the same running pose, and the falls come from moving and pitching the hips, so the clips
 * shift the body and not the hero object. A negative hip pitch tips him onto his back, a positive
 * one onto his face.
 */
#include "game/content/hero/MaxStageClips.h"

#include "game/content/hero/MaxPoses.h"
#include "game/content/hero/PoseClip.h"

namespace {
// -165 swings the hanging arms forward and up, 15 short of straight overhead; spread tilts them
// apart, mirrored by its sign.
HeroPose armsUp(float spread) {
  return HeroPose()
      .r("UpperArm.L", -165, 0, -spread)
      .r("LowerArm.L", -25)
      .r("UpperArm.R", -165, 0, spread)
      .r("LowerArm.R", -25);
}

HeroPose starfish() {
  return armsUp(70).with(HeroPose()
                             .r("Head", -20)
                             .r("UpperLeg.L", -30, 0, -25)
                             .r("LowerLeg.L", 40)
                             .r("UpperLeg.R", -20, 0, 25)
                             .r("LowerLeg.R", 30));
}
}  // namespace

HeroClip MaxStageClips::DieFront() {
  const HeroPose hit = armsUp(30).with(HeroPose().r("Spine", -20).r("Head", -25)).at({0, 0.9f, -0.2f});
  // A copy, since r() and at() change the pose they are called on and hit is still needed as its
  // own key. The limbs stay as they were at the impact while the hips tip and sink.
  HeroPose back = hit;
  back.r("Hips", -60).at({0, 0.55f, -0.6f});
  const HeroPose lying = armsUp(60)
                             .with(HeroPose()
                                       .r("Hips", -88)
                                       .r("Head", 10)
                                       .r("UpperLeg.L", -25)
                                       .r("LowerLeg.L", 35)
                                       .r("UpperLeg.R", -45)
                                       .r("LowerLeg.R", 70))
                             .at({0, 0.2f, -1.0f});
  // The last two keys hold the same pose, so he lies still from 0.8 to 1.0.
  return PoseClip("MaxDieFront")
      .key(0, MaxPoses::RunLeftForward())
      .key(0.12f, hit)
      .key(0.45f, back)
      .key(0.8f, lying)
      .key(1.0f, lying)
      .build();
}

HeroClip MaxStageClips::DieBack() {
  const HeroPose stumble = HeroPose()
                               .r("Hips", 30)
                               .r("Head", -20)
                               .r("UpperLeg.L", -60)
                               .r("LowerLeg.L", 70)
                               .r("UpperArm.L", -80, 0, -20)
                               .r("UpperArm.R", -80, 0, 20)
                               .at({0, 0.85f, 0.2f});
  const HeroPose face = armsUp(45)
                            .with(HeroPose()
                                      .r("Hips", 88)
                                      .r("Head", -35)
                                      .r("UpperLeg.L", 10)
                                      .r("LowerLeg.L", 40)
                                      .r("UpperLeg.R", 5)
                                      .r("LowerLeg.R", 25))
                            .at({0, 0.2f, 0.95f});
  // Only the hips differ from the final pose, so by 0.5 the limbs have finished moving and the
  // last 0.3 is just the body going down, pitch 65 to 88 and height 0.45 to 0.2.
  HeroPose falling = face;
  falling.r("Hips", 65).at({0, 0.45f, 0.6f});
  return PoseClip("MaxDieBack")
      .key(0, MaxPoses::RunLeftForward())
      .key(0.15f, stumble)
      .key(0.5f, falling)
      .key(0.8f, face)
      .key(1.0f, face)
      .build();
}

// Thrown back by what he ran into: up and backwards, a half turn onto his
// back, and he lands sprawled a couple of steps behind where he stood, still
// well in front of the camera and the right way up.
HeroClip MaxStageClips::DieBackScene() {
  HeroPose hit = armsUp(30).with(HeroPose().r("Hips", -30).r("Spine", -15));
  hit.at({0, 1.1f, -0.3f});
  HeroPose fly = starfish().with(HeroPose().r("Hips", -65, 10, 0));
  fly.at({0, 2.1f, -1.3f});
  const HeroPose sprawled = armsUp(75)
                                .with(HeroPose()
                                          .r("Hips", -86, 8, 0)
                                          .r("Head", 15)
                                          .r("UpperLeg.L", -20, 0, -20)
                                          .r("LowerLeg.L", 30)
                                          .r("UpperLeg.R", -35, 0, 18)
                                          .r("LowerLeg.R", 55))
                                .at({0, 0.22f, -2.2f});
  // The same sprawl lifted from 0.22 to 0.45 and 0.2 nearer the start; keyed between two landings
  // it reads as one rebound. The last key then holds him still from 1.0 to 1.4.
  HeroPose bounce = sprawled;
  bounce.at({0, 0.45f, -2.0f});
  return PoseClip("MaxDieBackScene")
      .key(0, MaxPoses::RunLeftForward())
      .key(0.1f, hit)
      .key(0.42f, fly)
      .key(0.72f, sprawled)
      .key(0.85f, bounce)
      .key(1.0f, sprawled)
      .key(1.4f, sprawled)
      .build();
}

HeroClip MaxStageClips::DieCatch() {
  const HeroPose caught = armsUp(25).with(HeroPose()
                                              .r("Spine", -5)
                                              .r("Head", 12)
                                              .r("UpperLeg.L", -5)
                                              .r("LowerLeg.L", 12)
                                              .r("UpperLeg.R", 5)
                                              .r("LowerLeg.R", 12));
  // Keeps the arms and legs of caught and changes only head and back, so the slow stretch from 0.3
  // to 1.0 is a slump.
  const HeroPose hung = caught.with(HeroPose().r("Head", 25).r("Spine", 8));
  return PoseClip("MaxDieCatch").key(0, MaxPoses::RunLeftForward()).key(0.3f, caught).key(1.0f, hung).build();
}

HeroClip MaxStageClips::IdleMenu() {
  const HeroPose breathe = MaxPoses::Stand()
                               .with(HeroPose().r("Spine", 3).r("Chest", -2).r("Head", -3, 6, 0))
                               .with(HeroPose().r("UpperArm.L", 0, 0, -10).r("UpperArm.R", 0, 0, 10))
                               .at({0, 0.94f, 0});
  // Starts and ends on Stand(), so the breath can loop without a jump.
  return PoseClip("MaxIdleMenu").key(0, MaxPoses::Stand()).key(1.0f, breathe).key(2.0f, MaxPoses::Stand()).build();
}

HeroClip MaxStageClips::ActionMenu() {
  // The base of each key in this clip, so the turned hips and the set-out leg hold still while the
  // arm waves.
  const HeroPose stand = MaxPoses::Stand().with(HeroPose().r("UpperLeg.R", 0, 0, 6).r("Hips", 0, -10, 0));
  const HeroPose waveOut = stand.with(HeroPose().r("UpperArm.R", -150, 0, 35).r("LowerArm.R", -25).r("Head", 0, 10, 0));
  const HeroPose waveIn = stand.with(HeroPose().r("UpperArm.R", -150, 0, 15).r("LowerArm.R", -75).r("Head", 0, 10, 0));
  // Built from stand without the wave's arm turns, so the arm comes down on the way to this key
  // while the hips dip to 0.92.
  HeroPose dip = stand;
  dip.at({0, 0.92f, 0});
  return PoseClip("MaxActionMenu")
      .key(0, stand)
      .key(0.35f, waveOut)
      .key(0.65f, waveIn)
      .key(0.95f, waveOut)
      .key(1.25f, waveIn)
      .key(1.7f, dip)
      .key(2.4f, stand)
      .build();
}

// Chest and head yaw add up, 40 + 50, so he looks about 90 degrees round without turning the hips.
// The clip ends in the running pose that the deaths start from.
HeroClip MaxStageClips::OhNoMenu() {
  // He sees the chaser over his shoulder, startles, and sets off.
  const HeroPose startled = HeroPose()
                                .r("Chest", 0, -40, 0)
                                .r("Head", 10, -50, 0)
                                .r("UpperArm.L", -120, 0, -10)
                                .r("LowerArm.L", -130)
                                .r("UpperArm.R", -120, 0, 10)
                                .r("LowerArm.R", -130);
  const HeroPose setOff = HeroPose()
                              .at({0, 0.85f, 0})
                              .r("Spine", 25)
                              .r("UpperLeg.L", -40)
                              .r("LowerLeg.L", 60)
                              .r("UpperLeg.R", 20)
                              .r("LowerLeg.R", 40)
                              .r("UpperArm.L", 30)
                              .r("LowerArm.L", -80)
                              .r("UpperArm.R", -40)
                              .r("LowerArm.R", -80);
  return PoseClip("MaxOhNoMenu")
      .key(0, MaxPoses::Stand())
      .key(0.3f, startled)
      .key(0.7f, setOff)
      .key(1.2f, MaxPoses::RunLeftForward())
      .build();
}
