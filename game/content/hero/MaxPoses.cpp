#include "game/content/hero/MaxPoses.h"

// Turns about x swing a limb backward when positive (forward when negative);
// about z, positive tips it toward -x. Knees and elbows bend the usual way:
// lower legs positive, forearms negative.

HeroPose MaxPoses::Stand() {
  return HeroPose().r("UpperArm.L", 0, 0, -6).r("UpperArm.R", 0, 0, 6).r("LowerArm.L", -10).r("LowerArm.R", -10);
}

HeroPose MaxPoses::RunLeftForward() {
  return HeroPose()
      .at({0, 0.92f, 0})
      .r("Hips", 0, 8, 0)
      .r("Spine", 14)
      .r("Chest", 0, -12, 0)
      .r("Head", -10, 4, 0)
      .r("UpperLeg.L", -58)
      .r("LowerLeg.L", 22)
      .r("Foot.L", -8)
      .r("UpperLeg.R", 38)
      .r("LowerLeg.R", 55)
      .r("Foot.R", 25)
      .r("UpperArm.L", 40, 0, -10)
      .r("LowerArm.L", -55)
      .r("UpperArm.R", -50, 0, 10)
      .r("LowerArm.R", -85);
}

HeroPose MaxPoses::RunPassing() {
  return HeroPose()
      .at({0, 1.0f, 0})
      .r("Spine", 14)
      .r("Head", -10)
      .r("UpperLeg.L", -8)
      .r("LowerLeg.L", 18)
      .r("UpperLeg.R", -28)
      .r("LowerLeg.R", 105)
      .r("Foot.R", 20)
      .r("UpperArm.L", 5, 0, -10)
      .r("LowerArm.L", -70)
      .r("UpperArm.R", -5, 0, 10)
      .r("LowerArm.R", -70);
}
