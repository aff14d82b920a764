// Swipes and double taps as the player makes them: thresholds scaled from
// the 480 × 800 reference screen, the sensitivity setting, one swipe per
// press, and the double-tap window.
#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/SwipeSensitivity.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"

namespace {

struct SensitivityCase {
  int value;
  int delta;
};

class Sensitivity : public ::testing::TestWithParam<SensitivityCase> {};

TEST_P(Sensitivity, ShiftsTheThresholds) { EXPECT_EQ(SwipeSensitivity::Delta(GetParam().value), GetParam().delta); }

INSTANTIATE_TEST_SUITE_P(Flow, Sensitivity,
                         ::testing::Values(SensitivityCase{0, 10}, SensitivityCase{50, 0}, SensitivityCase{60, -2},
                                           SensitivityCase{100, -10}, SensitivityCase{52, 0}, SensitivityCase{53, -1}));

// Which command a swipe became, as the hero shows it.
enum class Command { none, left, right, up, down };

class Swipes : public RunScene {
 protected:
  void SetUp() override {
    RunScene::SetUp();
    Build(1080, 1920);
    ASSERT_TRUE(TapToPlay());
    // Only the swipes matter here: keep the test track's obstacles out of the way.
    engine::GameObject::find("Obstacles")->setActive(false);
    Frames(5);
  }
  Command Seen() const {
    HeroController* h = Hero();
    if (h->mesStartMove) return h->numberLaneNew < 0 ? Command::left : Command::right;
    if (h->mesStartJump) return Command::up;
    if (h->isDown) return Command::down;
    return Command::none;
  }
  const glm::vec2 centre{540, 960};
};

TEST_F(Swipes, DefaultSensitivityGivesThresholdsOf48ReferencePixels) {
  EXPECT_EQ(page->minSwipeDistX, 48);
  EXPECT_EQ(page->minSwipeDistY, 48);
}

struct Drag {
  const char* name;
  glm::vec2 by;  // screen pixels on 1080 × 1920
  Command command;
};

class SwipeThreshold : public Swipes, public ::testing::WithParamInterface<Drag> {};

TEST_P(SwipeThreshold, CountsOnlyPastTheScaledDistance) {
  Press(centre);
  MoveTo(centre + GetParam().by);
  EXPECT_EQ(Seen(), GetParam().command) << GetParam().name;
  Release(centre + GetParam().by);
}

// 48 × 1080 / 480 = 108 across, 48 × 1920 / 800 = 115.2 up and down.
INSTANTIATE_TEST_SUITE_P(
    Flow, SwipeThreshold,
    ::testing::Values(Drag{"left_109", {-109, 0}, Command::left}, Drag{"left_108", {-108, 0}, Command::none},
                      Drag{"right_109", {109, 0}, Command::right}, Drag{"up_116", {0, 116}, Command::up},
                      Drag{"up_115", {0, 115}, Command::none}, Drag{"down_116", {0, -116}, Command::down},
                      // Equal distances are judged vertical.
                      Drag{"diagonal_130", {-130, 130}, Command::up}, Drag{"diagonal_112", {112, 112}, Command::none}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Swipes, ASlowDragStillSwipesButOnlyOncePerPress) {
  Press(centre);
  for (int i = 1; i <= 5; ++i) MoveTo(centre + glm::vec2(-25.f * i, 0));  // past 108 only at the 5th step
  EXPECT_EQ(Seen(), Command::left);
  RunUntil([&] { return Hero()->doneMoveLeftRight; });
  for (int i = 1; i <= 10; ++i) MoveTo(centre + glm::vec2(-125.f + 40.f * i, 0));
  Frames(20);
  EXPECT_EQ(Hero()->numberLaneOld, -1) << "the finger must lift before the next swipe";
  Release(centre);
  Swipe(centre, centre + glm::vec2(200, 0));
  RunUntil([&] { return Hero()->doneMoveLeftRight; });
  EXPECT_EQ(Hero()->numberLaneOld, 0);
}

TEST_F(Swipes, APauseEndsTheSwipeInProgress) {
  Press(centre);
  engine::Time::setTimeScale(0);
  Frames(1);
  engine::Time::setTimeScale(1);
  MoveTo(centre + glm::vec2(-200, 0));
  EXPECT_EQ(Seen(), Command::none);
  Release(centre);
}

struct TapCase {
  const char* name;
  float gap;         // seconds between the presses
  glm::vec2 offset;  // where the second press lands
  bool doubleTap;
};

class DoubleTap : public Swipes, public ::testing::WithParamInterface<TapCase> {};

TEST_P(DoubleTap, NeedsTwoPressesCloseInTimeAndPlace) {
  ASSERT_FALSE(Modules::useSkis);
  Press(centre);
  Release(centre);
  Frames(static_cast<int>(GetParam().gap / kFrame + 0.5f) - 2);
  Press(centre + GetParam().offset);
  EXPECT_FALSE(Modules::useSkis) << "it counts once the second press is lifted without a swipe";
  Release(centre + GetParam().offset);
  // A double tap calls the hoverboard.
  EXPECT_EQ(Modules::useSkis, GetParam().doubleTap) << GetParam().name;
}

// The radius is 10 reference pixels: 22.5 on this screen.
INSTANTIATE_TEST_SUITE_P(Flow, DoubleTap,
                         ::testing::Values(TapCase{"quick", 0.2f, {0, 0}, true},
                                           TapCase{"too_slow", 0.3f, {0, 0}, false},
                                           TapCase{"within_the_radius", 0.2f, {22, 0}, true},
                                           TapCase{"outside_the_radius", 0.2f, {23, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A press that turns into a swipe is no tap: two quick swipes from the same
// spot, or a tap and a swipe, never spend a hoverboard.
struct QuickPair {
  const char* name;
  bool firstSwipes, secondSwipes;
};

class SwipeIsNoTap : public Swipes, public ::testing::WithParamInterface<QuickPair> {};

TEST_P(SwipeIsNoTap, NeverCallsTheHoverboard) {
  const glm::vec2 right = centre + glm::vec2(200, 0), left = centre - glm::vec2(200, 0);
  if (GetParam().firstSwipes)
    Swipe(centre, right, 2);
  else
    Swipe(centre, centre, 1);
  Frames(2);
  if (GetParam().secondSwipes)
    Swipe(centre, left, 2);
  else
    Swipe(centre, centre, 1);
  Frames(2);
  EXPECT_FALSE(Modules::useSkis) << GetParam().name;
  EXPECT_TRUE(Hero()->mesStartMove || Hero()->numberLaneOld != 0 || Hero()->addMoreMove != 0) << "the swipes moved him";
}

INSTANTIATE_TEST_SUITE_P(Flow, SwipeIsNoTap,
                         ::testing::Values(QuickPair{"two_swipes", true, true},
                                           QuickPair{"tap_then_swipe", false, true},
                                           QuickPair{"swipe_then_tap", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Swipes, AThirdQuickPressStartsAnew) {
  Press(centre);
  Release(centre);
  Frames(10);
  Press(centre);  // the double tap
  Release(centre);
  EXPECT_EQ(page->oldTap, glm::vec2(-1000, -1000));
  ASSERT_TRUE(Modules::useSkis);
  Hero()->RemoveSkisItem(true);  // so that a mistaken double tap would show as a new ride
  Frames(4);
  Press(centre);
  EXPECT_FALSE(Modules::useSkis);
  EXPECT_EQ(page->oldTap, centre);
}

}  // namespace
