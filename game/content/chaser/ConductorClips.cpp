/*
 * Builds the conductor's animation clips from whole-body poses. Small pose functions supply the
 * building blocks; each clip function combines or adjusts them, keys them at times in seconds and
 * builds a clip from the keys. Clips are meant to join through shared poses: the jump ends on
 * stride(), the first key of the run, while the stumble and the catch begin with it. Nothing is
 * cached here, so each call assembles its poses again. The heights given to at() stay near 0.95,
 * the rest height of the Hips bone in ConductorSkeleton.
 */
#include "game/content/chaser/ConductorClips.h"

#include "game/content/hero/HeroPose.h"
#include "game/content/hero/PoseClip.h"

// Turns about x swing a limb backward when positive; about z, positive tips
// it toward -x. Knees bend positive, elbows negative.
namespace {
HeroPose stand() {
  return HeroPose().r("UpperArm.L", 0, 0, -8).r("UpperArm.R", 0, 0, 8).r("LowerArm.L", -10).r("LowerArm.R", -10);
}

// Right hand up at the mouth with the whistle.
HeroPose whistling() { return HeroPose().r("UpperArm.R", -70, 0, 30).r("LowerArm.R", -120).r("Head", -8); }

// Left leg forward and right leg behind, with the arms swung the opposite way. Spine and Head
// point up from their joints, so a positive x turn leans them forward; Head at -6 takes back part
// of Spine's 10 and leaves about 4 degrees of lean.
HeroPose stride() {
  return HeroPose()
      .at({0, 0.9f, 0})
      .r("Spine", 10)
      .r("Chest", 0, -8, 0)
      .r("Head", -6)
      .r("UpperLeg.L", -50)
      .r("LowerLeg.L", 25)
      .r("UpperLeg.R", 35)
      .r("LowerLeg.R", 60)
      .r("Foot.R", 20)
      .r("UpperArm.L", 45, 0, -12)
      .r("LowerArm.L", -50)
      .r("UpperArm.R", -55, 0, 12)
      .r("LowerArm.R", -95);
}

// The left leg carries him while the right swings through with its knee bent to 95. At 0.98 the
// body is 0.08 higher than in stride(), which gives the run its bounce.
HeroPose passing() {
  return HeroPose()
      .at({0, 0.98f, 0})
      .r("Spine", 10)
      .r("Head", -6)
      .r("UpperLeg.L", -5)
      .r("LowerLeg.L", 15)
      .r("UpperLeg.R", -25)
      .r("LowerLeg.R", 95)
      .r("UpperArm.L", 5, 0, -12)
      .r("LowerArm.L", -70)
      .r("UpperArm.R", -5, 0, 12)
      .r("LowerArm.R", -70);
}

HeroPose reachForward() {
  return HeroPose()
      .at({0, 0.9f, 0.25f})
      .r("Spine", 25)
      .r("Head", -15)
      .r("UpperArm.L", -95, 0, 10)
      .r("LowerArm.L", -10)
      .r("UpperArm.R", -95, 0, -10)
      .r("LowerArm.R", -10)
      .r("UpperLeg.L", -45)
      .r("LowerLeg.L", 30)
      .r("UpperLeg.R", 30)
      .r("LowerLeg.R", 20);
}
}  // namespace

ConductorClips::Clip ConductorClips::Run() {
  return PoseClip("ConductorRun")
      .key(0, stride())
      .key(0.18f, passing())
      .key(0.36f, stride().mirrored())
      .key(0.54f, passing().mirrored())
      .key(0.72f, stride())
      .build();
}

ConductorClips::Clip ConductorClips::Jump() {
  const HeroPose crouch =
      stand()
          .with(HeroPose().r("UpperLeg.L", -40).r("LowerLeg.L", 70).r("UpperLeg.R", -40).r("LowerLeg.R", 70))
          .at({0, 0.75f, 0});
  const HeroPose tuck = HeroPose()
                            .r("UpperLeg.L", -70)
                            .r("LowerLeg.L", 90)
                            .r("UpperLeg.R", -30)
                            .r("LowerLeg.R", 60)
                            .r("UpperArm.L", -120, 0, -30)
                            .r("UpperArm.R", -120, 0, 30)
                            .at({0, 1.0f, 0});
  // The tuck is keyed twice to hold it from 0.15 to 0.55.
  return PoseClip("ConductorJump").key(0, crouch).key(0.15f, tuck).key(0.55f, tuck).key(0.7f, stride()).build();
}

ConductorClips::Clip ConductorClips::Fall() {
  const HeroPose drop = HeroPose()
                            .r("UpperArm.L", -60, 0, -50)
                            .r("UpperArm.R", -60, 0, 50)
                            .r("UpperLeg.L", -20)
                            .r("LowerLeg.L", 30)
                            .r("UpperLeg.R", -10)
                            .r("LowerLeg.R", 20);
  const HeroPose land = stand()
                            .with(HeroPose()
                                      .r("UpperLeg.L", -35)
                                      .r("LowerLeg.L", 60)
                                      .r("UpperLeg.R", -35)
                                      .r("LowerLeg.R", 60)
                                      .r("Spine", 20))
                            .at({0, 0.78f, 0});
  // Ends on passing(), the pose the run reaches at 0.18, not on the run's first key.
  return PoseClip("ConductorFall").key(0, drop).key(0.2f, land).key(0.35f, passing()).build();
}

ConductorClips::Clip ConductorClips::Stumble() {
  const HeroPose trip = reachForward().with(HeroPose().r("Spine", 40).r("Head", 10)).at({0, 0.8f, 0.3f});
  const HeroPose catchBalance =
      stand()
          .with(HeroPose().r("Spine", 15).r("UpperArm.L", -40, 0, -40).r("UpperArm.R", -40, 0, 40))
          .at({0, 0.92f, 0.1f});
  return PoseClip("ConductorStumble")
      .key(0, stride())
      .key(0.2f, trip)
      .key(0.5f, catchBalance)
      .key(0.9f, stand().with(whistling()))
      .key(1.4f, stand().with(whistling()))
      .build();
}

ConductorClips::Clip ConductorClips::Catch() {
  const HeroPose grab = reachForward()
                            .with(HeroPose()
                                      .r("UpperArm.L", -110, 0, 25)
                                      .r("UpperArm.R", -110, 0, -25)
                                      .r("LowerArm.L", -40)
                                      .r("LowerArm.R", -40))
                            .at({0, 0.92f, 0.5f});
  HeroPose hold = stand().with(HeroPose().r("UpperArm.L", -80, 0, 10).r("LowerArm.L", -60)).with(whistling());
  // Keeps z at the 0.5 that grab reached, after 0 and 0.25 in the keys before it, so he stays
  // where he made the catch while the pose is held to 1.6.
  hold.at({0, 0.95f, 0.5f});
  return PoseClip("ConductorCatch")
      .key(0, stride())
      .key(0.25f, reachForward())
      .key(0.45f, grab)
      .key(0.9f, hold)
      .key(1.6f, hold)
      .build();
}

ConductorClips::Clip ConductorClips::Idle() {
  const HeroPose still = stand().with(HeroPose().r("UpperArm.L", 10, 0, -20).r("LowerArm.L", -60));
  const HeroPose blow = still.with(whistling());
  // A copy, because at() and r() change the pose they are called on, and the unchanged one is
  // needed again for the last key.
  HeroPose breathe = still;
  breathe.at({0, 0.96f, 0}).r("Chest", -3);
  return PoseClip("ConductorIdle")
      .key(0, still)
      .key(0.8f, breathe)
      .key(1.4f, blow)
      .key(2.0f, blow.with(HeroPose().r("Head", -12)))
      .key(2.6f, still)
      .build();
}
