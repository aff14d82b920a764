/*
 * Builds the clips for the magnet, the jetpack, the hoverbike, the big leaps and the balloon.
 * Small functions return a pose for a parameter such as kick, bob or sway, and the clips key the
 * same function at different values, so only the parts that depend on it move. Where a magnet
 * version exists, the outstretched right arm is laid over each finished pose and the rest of the
 * body is untouched. Riding and flying cycles end on their first pose so that they can repeat.
 */
#include "game/content/hero/MaxPowerClips.h"

#include "game/content/hero/MaxPoses.h"
#include "game/content/hero/PoseClip.h"

namespace {
constexpr float kBeat = 0.15f;  // the running stride's quarter

// The right arm held straight out ahead, the magnet's poles down the track.
HeroPose magnetArm() { return HeroPose().r("UpperArm.R", -85, 0, 4).r("LowerArm.R", -5).r("Hand.R", 0); }

// The overlay replaces the right arm's turns outright, so whatever that arm was doing in the pose
// is lost while the magnet is held.
HeroPose withMagnet(const HeroPose& pose, bool magnet) { return magnet ? pose.with(magnetArm()) : pose; }

// Flying with the jetpack: the body tipped forward, legs trailing, arms
// swept back; `kick` swaps the legs' bend for a slow flutter.
HeroPose flying(float kick) {
  // A kick of 1 gives thigh and shin turns of 20 and 20 on the left and 4 and 50 on the right; -1
  // swaps them and 0 makes the legs equal. The head's -38 offsets the 36 degrees of hips and
  // spine, so he looks ahead.
  return HeroPose()
      .at({0, 1.0f, 0})
      .r("Hips", 28, 0, 0)
      .r("Spine", 8)
      .r("Head", -38)
      .r("UpperLeg.L", 12 + 8 * kick)
      .r("LowerLeg.L", 35 - 15 * kick)
      .r("UpperLeg.R", 12 - 8 * kick)
      .r("LowerLeg.R", 35 + 15 * kick)
      .r("Foot.L", 30)
      .r("Foot.R", 30)
      .r("UpperArm.L", 35, 0, -28)
      .r("LowerArm.L", -15)
      .r("UpperArm.R", 35, 0, 28)
      .r("LowerArm.R", -15);
}

// Seated on the hoverbike, hands on the bar; `bob` rises and sinks a little.
HeroPose riding(float bob) {
  // bob runs from -1 to 1 and moves the hips between 0.93 and 0.97. The head's -30 offsets most of
  // the 34 degrees that spine and chest lean forward.
  return HeroPose()
      .at({0, 0.95f + 0.02f * bob, 0})
      .r("Spine", 28)
      .r("Chest", 6)
      .r("Head", -30)
      .r("UpperLeg.L", -80, 0, -6)
      .r("LowerLeg.L", 75)
      .r("Foot.L", -5)
      .r("UpperLeg.R", -80, 0, 6)
      .r("LowerLeg.R", 75)
      .r("Foot.R", -5)
      .r("UpperArm.L", -62, 0, -14)
      .r("LowerArm.L", -28)
      .r("UpperArm.R", -62, 0, 14)
      .r("LowerArm.R", -28);
}

// Adds the tilt to the hips' existing turn and sets the head against half of it. Flying banked
// left by 30 gives hips (28, 0, 30) and head (-38, 0, -15). The head keeps only its x turn; any y
// or z it had is dropped.
HeroPose bank(const HeroPose& pose, bool left, float degrees) {
  const float side = left ? 1.f : -1.f;
  HeroPose p = pose;
  glm::vec3 hips = p.of("Hips");
  p.r("Hips", hips.x, hips.y, hips.z + side * degrees);
  p.r("Head", p.of("Head").x, 0, -side * degrees * 0.5f);
  return p;
}

// Forearms are not named, so they stay at rest and the arms are straight.
HeroPose star() {
  return HeroPose()
      .at({0, 1.0f, 0})
      .r("Spine", -6)
      .r("Head", -12)
      .r("UpperLeg.L", 0, 0, -28)
      .r("LowerLeg.L", 10)
      .r("UpperLeg.R", 0, 0, 28)
      .r("LowerLeg.R", 10)
      .r("UpperArm.L", 0, 0, -150)
      .r("UpperArm.R", 0, 0, 150);
}

// The clips here pass negative rolls, which spin him backward, the opposite way to the roll on the
// ground.
HeroPose tuck(float roll) {
  return HeroPose()
      .at({0, 1.05f, 0})
      .r("Hips", roll)
      .r("Spine", 40)
      .r("Head", 30)
      .r("UpperLeg.L", -115)
      .r("LowerLeg.L", 130)
      .r("UpperLeg.R", -115)
      .r("LowerLeg.R", 130)
      .r("UpperArm.L", -70, 0, -12)
      .r("LowerArm.L", -80)
      .r("UpperArm.R", -70, 0, 12)
      .r("LowerArm.R", -80);
}

// Dropping from high up: arms up and out, knees bent, ready for the ground.
HeroPose skydive(float wave) {
  // The wave is subtracted from both arms instead of mirrored, so they seesaw: at 1 the turns are
  // -135 and 105, at -1 they are -105 and 135.
  return HeroPose()
      .at({0, 1.0f, 0})
      .r("Spine", 8)
      .r("Head", 12)
      .r("UpperLeg.L", -30, 0, -10)
      .r("LowerLeg.L", 60)
      .r("UpperLeg.R", -20, 0, 10)
      .r("LowerLeg.R", 50)
      .r("UpperArm.L", -20, 0, -120 - 15 * wave)
      .r("LowerArm.L", -25)
      .r("UpperArm.R", -20, 0, 120 - 15 * wave)
      .r("LowerArm.R", -25);
}

// Standing in the basket, both hands on the ropes above.
HeroPose basket(float reach) {
  // reach scales the arms' lift and the tilt of the head together: 0.4 gives -64 and -8 degrees, 1
  // gives -160 and -20.
  return HeroPose()
      .at({0, 0.95f, 0})
      .r("Head", -20 * reach)
      .r("UpperArm.L", -160 * reach, 0, -20)
      .r("LowerArm.L", -20)
      .r("UpperArm.R", -160 * reach, 0, 20)
      .r("LowerArm.R", -20);
}

// The left arm keeps its hold above while the right one works. From sway -1 to 1 its outward turn
// goes from 50 to 90 degrees and the forearm's bend from -30 to -90. The head turns back half of
// the hips' swing.
HeroPose steering(float sway) {
  return HeroPose()
      .at({0, 0.95f, 0})
      .r("Hips", 0, 20 * sway, 0)
      .r("Head", -14, -10 * sway, 0)
      .r("UpperArm.L", -165, 0, -18)
      .r("LowerArm.L", -15)
      .r("UpperArm.R", -60, 0, 70 + 20 * sway)
      .r("LowerArm.R", -60 - 30 * sway);
}
}  // namespace

// Uses the same beats and times as the plain run, so the legs keep the 0.6 s stride and the left
// arm still swings.
HeroClip MaxPowerClips::RunMagnet() {
  return PoseClip("MaxRunMagnet")
      .key(0, MaxPoses::RunLeftForward().with(magnetArm()))
      .key(kBeat, MaxPoses::RunPassing().with(magnetArm()))
      .key(2 * kBeat, MaxPoses::RunRightForward().with(magnetArm()))
      .key(3 * kBeat, MaxPoses::RunPassingOther().with(magnetArm()))
      .key(4 * kBeat, MaxPoses::RunLeftForward().with(magnetArm()))
      .build();
}

HeroClip MaxPowerClips::RunRocket(bool magnet) {
  return PoseClip(magnet ? "MaxRunRocketMagnet" : "MaxRunRocket")
      .key(0, withMagnet(flying(-1), magnet))
      .key(0.5f, withMagnet(flying(1), magnet))
      .key(1.0f, withMagnet(flying(-1), magnet))
      .build();
}

HeroClip MaxPowerClips::SideRocket(bool left, bool magnet) {
  // Each combination gets its own clip name, for example "MaxRocketLeftMagnet". The first piece
  // must be a std::string, since two character pointers cannot be added.
  std::string name = std::string("MaxRocket") + (left ? "Left" : "Right") + (magnet ? "Magnet" : "");
  // Starts and ends on the neutral kick of 0, with the bank deepest at 0.12 s, so he tips over
  // faster than he rights himself.
  return PoseClip(name)
      .key(0, withMagnet(flying(0), magnet))
      .key(0.12f, withMagnet(bank(flying(0), left, 30), magnet))
      .key(0.3f, withMagnet(flying(0), magnet))
      .build();
}

HeroClip MaxPowerClips::RunCable(bool magnet) {
  return PoseClip(magnet ? "MaxRunCableMagnet" : "MaxRunCable")
      .key(0, withMagnet(riding(-1), magnet))
      .key(0.4f, withMagnet(riding(1), magnet))
      .key(0.8f, withMagnet(riding(-1), magnet))
      .build();
}

HeroClip MaxPowerClips::SideCable(bool left, bool magnet) {
  std::string name = std::string("MaxCable") + (left ? "Left" : "Right") + (magnet ? "Magnet" : "");
  return PoseClip(name)
      .key(0, withMagnet(riding(0), magnet))
      .key(0.12f, withMagnet(bank(riding(0), left, 24), magnet))
      .key(0.3f, withMagnet(riding(0), magnet))
      .build();
}

// One full backward somersault in steps of 120 degrees between two star poses. At -360 the hips
// face as they do at 0, which is where the second star has them.
HeroClip MaxPowerClips::RunJumper() {
  return PoseClip("MaxRunJumper")
      .key(0, MaxPoses::RunPassing())
      .key(0.2f, star())
      .key(0.5f, tuck(-120))
      .key(0.75f, tuck(-240))
      .key(1.0f, tuck(-360))
      .key(1.3f, star())
      .key(2.2f, skydive(1))
      .build();
}

// The arms change sides every 0.3 s, ending on the same skydive pose that closes the jumper clip.
HeroClip MaxPowerClips::FallAfterFlight() {
  return PoseClip("MaxFallAfterFlight")
      .key(0, skydive(-1))
      .key(0.3f, skydive(1))
      .key(0.6f, skydive(-1))
      .key(0.9f, skydive(1))
      .build();
}

// A shorter relative of the jumper clip: one backward turn keyed by halves, finishing in the star
// at 1.2 s without the skydive.
HeroClip MaxPowerClips::RunBonus() {
  return PoseClip("MaxRunBonus")
      .key(0, MaxPoses::RunPassing())
      .key(0.25f, star())
      .key(0.6f, tuck(-180))
      .key(0.9f, tuck(-360))
      .key(1.2f, star())
      .build();
}

// The arms go up in two stages, partly raised at 0.25 s and at full reach by 0.7 s, where the clip
// ends.
HeroClip MaxPowerClips::BalloonUp() {
  return PoseClip("MaxBalloonUp").key(0, MaxPoses::RunPassing()).key(0.25f, basket(0.4f)).key(0.7f, basket(1)).build();
}

// One sway across and back takes 2 s and closes on its first pose.
HeroClip MaxPowerClips::BalloonDriver() {
  return PoseClip("MaxBalloonDriver").key(0, steering(-1)).key(1.0f, steering(1)).key(2.0f, steering(-1)).build();
}
