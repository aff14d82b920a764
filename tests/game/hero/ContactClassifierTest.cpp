// The classification rule at its thresholds, without physics.
#include <gtest/gtest.h>

#include <functional>

#include "game/hero/ContactClassifier.h"
#include "game/track/BarrierInformation.h"

namespace {

// One touch and the verdict expected for it. The inputs are copied into ContactFacts; kind and
// landedOn are compared, and landedOn is true in just the rows whose kind is bottom.
struct Case {
  const char* name;
  glm::vec3 local;                                    // on the hero's box (faces at ±0.5)
  float pointY;                                       // world height of the point
  glm::vec3 object;                                   // the obstacle's centre
  float height;                                       // the obstacle's height
  std::function<void(BarrierInformation&)> describe;  // none: no description
  TypeCollider kind;
  bool landedOn;
  bool rolling = false;
};

// Leaves the description at its defaults. That differs from nullptr, where the test attaches no
// description to the facts.
void normal(BarrierInformation&) {}

class Classification : public ::testing::TestWithParam<Case> {};

TEST_P(Classification, FollowsTheContactRule) {
  const Case& c = GetParam();
  // Lives until the end of the test, so the pointer stored in the facts stays valid during
  // Classify.
  BarrierInformation info;
  ContactFacts f;
  f.hasPoint = true;
  f.localPoint = c.local;
  f.pointY = c.pointY;
  f.objectPosition = c.object;
  f.objectScaleY = c.height;
  f.rolling = c.rolling;
  // The lane he left is at x = 0, so an obstacle's x in the table is also its distance from that
  // lane.
  f.oldLaneX = 0;
  if (c.describe) {
    c.describe(info);
    f.info = &info;
  }
  ContactVerdict v = ContactClassifier::Classify(f);
  EXPECT_EQ(v.kind, c.kind) << c.name;
  EXPECT_EQ(v.landedOn, c.landedOn) << c.name;
}

// How a ramp is described: a low touch underfoot counts as standing on it, where a low touch on a
// normal block is a frontal hit.
const auto neverFall = [](BarrierInformation& i) { i.typeBarrier = TypeBarrier::neverFall; };

// Many rows sit just either side of a threshold. An obstacle centred at 2 and 4 high has its top
// at 4, so a touch at 2.5 lands and one at 2.49 is a frontal hit. Underfoot, -0.45 is in the feet
// band and -0.39 is not, while rolling admits -0.15. Across, 1.5 from the old lane is frontal and
// 1.51 is a side touch.
INSTANTIATE_TEST_SUITE_P(
    Hero, Classification,
    ::testing::Values(
        Case{"feet_on_plain_ground", {0, -0.45f, 0}, 0, {0, -0.5f, 0}, 1, nullptr, TypeCollider::bottom, true},
        Case{"just_above_the_feet_band", {0, -0.39f, 0.5f}, 0.2f, {0, 0.5f, 5}, 1, nullptr, TypeCollider::front, false},
        Case{"rolling_feet_band_is_higher",
             {0, -0.15f, 0},
             0,
             {0, -0.5f, 0},
             1,
             nullptr,
             TypeCollider::bottom,
             true,
             true},
        // Within 1.5 below the obstacle's top the touch underfoot is its top...
        Case{"underfoot_within_1.5_of_the_top", {0, -0.45f, 0}, 2.5f, {5, 2, 0}, 4, normal, TypeCollider::bottom, true},
        // ...lower than that, he ran into its face.
        Case{"underfoot_low_on_the_face", {0, -0.45f, 0}, 2.49f, {5, 2, 0}, 4, normal, TypeCollider::front, false},
        Case{"underfoot_low_on_a_ramp", {0, -0.45f, 0}, 0.1f, {5, 2, 0}, 4, neverFall, TypeCollider::bottom, true},
        Case{"side_left", {-0.5f, 0, 0}, 1, {-5, 2, 0}, 4, normal, TypeCollider::left, false},
        Case{"side_right", {0.5f, 0, 0}, 1, {5, 2, 0}, 4, normal, TypeCollider::right, false},
        Case{"side_band_edge_is_ahead", {0.05f, 0, 0.5f}, 1, {5, 2, 5}, 4, normal, TypeCollider::front, false},
        // An obstacle within 1.5 across of the lane he left was hit head-on.
        Case{"side_of_an_obstacle_in_the_old_lane",
             {0.5f, 0, 0},
             1,
             {1.5f, 2, 0},
             4,
             normal,
             TypeCollider::front,
             false},
        Case{"side_just_outside_the_old_lane", {0.5f, 0, 0}, 1, {1.51f, 2, 0}, 4, normal, TypeCollider::right, false},
        Case{"ahead_but_already_behind_him", {0, 0, 0.5f}, 1, {0, 2, -0.1f}, 4, normal, TypeCollider::bottom, true},
        Case{"ahead_a_ramp_in_his_lane", {0, 0, 0.5f}, 1, {1, 2, 5}, 4, neverFall, TypeCollider::bottom, true},
        Case{"ahead_a_ramp_in_another_lane", {0, 0, 0.5f}, 1, {5, 2, 5}, 4, neverFall, TypeCollider::front, false},
        Case{"slowing_whatever_the_point",
             {0, -0.45f, 0},
             0,
             {0, 0, 0},
             1,
             [](BarrierInformation& i) { i.typeBarrier = TypeBarrier::slowSpeed; },
             TypeCollider::slower,
             false},
        Case{"always_fall_from_the_side",
             {0.5f, 0, 0},
             1,
             {5, 2, 0},
             4,
             [](BarrierInformation& i) { i.typeBarrier = TypeBarrier::alwaysFall; },
             TypeCollider::front,
             false},
        Case{"always_fall_wall_on_the_right",
             {0, -0.45f, 0},
             4,
             {5, 2, 0},
             4,
             [](BarrierInformation& i) {
               // Alone, alwaysFall turns a side touch into front; together with the right wall's
               // flag the wall wins and the verdict is right, even for a touch underfoot.
               i.typeBarrier = TypeBarrier::alwaysFall;
               i.isWallRight = true;
             },
             TypeCollider::right,
             false},
        Case{"wall_left_underfoot",
             {0, -0.45f, 0},
             4,
             {5, 2, 0},
             4,
             [](BarrierInformation& i) { i.isWallLeft = true; },
             TypeCollider::left,
             false},
        Case{"wall_left_ahead",
             {0, 0, 0.5f},
             1,
             {0, 2, 5},
             4,
             [](BarrierInformation& i) { i.isWallLeft = true; },
             TypeCollider::left,
             false},
        Case{"wall_left_touched_on_the_right_stays_right",
             {0.5f, 0, 0},
             1,
             {5, 2, 0},
             4,
             [](BarrierInformation& i) { i.isWallLeft = true; },
             TypeCollider::right,
             false}),
    [](const auto& info) {
      // Test names in GoogleTest may hold only letters, digits and underscores, so
      // underfoot_within_1.5_of_the_top becomes underfoot_within_1_5_of_the_top.
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == '.') ch = '_';
      return n;
    });

// No fact is filled in here: with no point to judge by, the classifier falls back to front, the
// same verdict as running into something.
TEST(ClassificationWithoutAPoint, IsAFrontalTouch) {
  ContactFacts f;
  EXPECT_EQ(ContactClassifier::Classify(f).kind, TypeCollider::front);
}

}  // namespace
