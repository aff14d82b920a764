// Contact arrangements through the real physics: what the hero makes of each
// touch and how he reacts.
#include <gtest/gtest.h>

#include <functional>

#include "HeroStage.h"
#include "engine/core/GameObject.h"
#include "game/state/Modules.h"
#include "game/track/BarrierInformation.h"

namespace {

// Sends the hero into real obstacles and checks two things: the kind of touch he records in
// typeCollider and what the game makes of it. An Arrangement builds the scene, names the expected
// kind and brings its own closing checks. The test marks typeCollider with a value no contact
// assigns, runs until it changes, then gives the reaction half a second before those checks run.
// Three shared helpers describe the outcomes: a crash that ends the run, a stumble that throws him
// back to his lane, and no effect. The last test repeats the head-on box during a flight, where
// the touch is recorded but has no effect.
struct Arrangement {
  const char* name;
  // Builds the obstacle and sets the hero going; the run then lasts until
  // the hero has touched it (or a second has passed).
  std::function<void(HeroStage&)> build;
  TypeCollider kind;
  // Called 30 frames after the touch, so it sees the reaction under way and not the moment of
  // contact.
  std::function<void(HeroStage&)> expect;
};

class ContactArrangement : public HeroStage, public ::testing::WithParamInterface<Arrangement> {
 protected:
  void SetUp() override {
    HeroStage::SetUp();
    StartRun();
  }
};

TEST_P(ContactArrangement, IsClassifiedAndAnswered) {
  const Arrangement& a = GetParam();
  // Serves as the "no touch yet" mark that the wait below looks for. If nothing is touched it
  // stays, and the comparison with the expected kind fails.
  hero->typeCollider = TypeCollider::top;  // never assigned by a contact
  a.build(*this);
  RunUntil([&] { return hero->typeCollider != TypeCollider::top; }, 60);
  EXPECT_EQ(hero->typeCollider, a.kind) << a.name;
  Frames(30);
  // Compared exactly: obstacles come to him along z, and no contact may push him back.
  EXPECT_EQ(Pos().z, 0.f) << a.name;
  a.expect(*this);
}

// The falling type given to the obstacle decides which state and clip a case passes in here.
void crashed(HeroStage& s, StatusHero state, TypeAniRun clip) {
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(s.hero->statusHero, state);
  EXPECT_EQ(s.hero->mesAniRunNow, clip);
  // The offer is a delayed call that must still be waiting half a second after the crash.
  EXPECT_TRUE(s.hero->isCallPending("ShowBoxSaveMe"));
}

void stumbledBack(HeroStage& s, float laneX) {
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 1);
  // The way back may take longer than the 30 frames already run, and x is exact only once it is
  // done.
  s.RunUntil([&] { return s.hero->doneBackHero; });
  EXPECT_EQ(s.Pos().x, laneX);
}

// Takes the stage without using it, so that the function itself can stand in the table as an
// expect entry.
void stillRunning(HeroStage&) {
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  // 2 is the distance of an undisturbed run; the stumbles in this table leave it at 1.
  EXPECT_EQ(Modules::distanceEnemy, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Hero, ContactArrangement,
    ::testing::Values(
        Arrangement{"ground_after_a_jump",
                    [](HeroStage& s) {
                      s.hero->MoveUp(true);
                      s.RunUntil([&] { return s.hero->checkFalling; });
                      // Marked again once he is falling, so that the touch which ends the wait is
                      // the landing and not the ground he took off from.
                      s.hero->typeCollider = TypeCollider::top;
                    },
                    TypeCollider::bottom,
                    [](HeroStage& s) {
                      EXPECT_FALSE(s.hero->checkFalling);
                      EXPECT_EQ(s.hero->statusHero, StatusHero::run);
                      stillRunning(s);
                    }},
        Arrangement{"face_of_a_box",
                    [](HeroStage& s) {
                      // Sizes read width, height, length. TypeFalling::front leads to the dieFront
                      // clip.
                      s.Describe(s.Incoming("Box", 0, 4, {3, 3, 2}), TypeBarrier::normal, TypeFalling::front);
                    },
                    TypeCollider::front, [](HeroStage& s) { crashed(s, StatusHero::fallA, TypeAniRun::dieFront); }},
        Arrangement{"face_of_a_plain_box_is_harmless",
                    [](HeroStage& s) {
                      // The same box as in the case before, but without Describe. It is still
                      // classified as front; only the crash is missing.
                      s.Incoming("Box", 0, 4, {3, 3, 2});
                    },
                    TypeCollider::front, stillRunning},
        Arrangement{"face_of_a_tall_box",
                    [](HeroStage& s) {
                      // The backScene type gives another state as well as another clip: fallB,
                      // where front and back both give fallA.
                      s.Describe(s.Incoming("Box", 0, 4, {3, 4, 2}), TypeBarrier::normal, TypeFalling::backScene);
                    },
                    TypeCollider::front,
                    [](HeroStage& s) {
                      crashed(s, StatusHero::fallB, TypeAniRun::dieBackScene);
                      EXPECT_FLOAT_EQ(s.camera->timeFollow, 0.01f) << "the camera locks onto him";
                    }},
        Arrangement{"side_of_a_box",
                    [](HeroStage& s) {
                      // Centred at x 5 and 3 wide, the train has its near side at 3.5. It covers z
                      // -10 to 30, so it already stands beside him when he moves right.
                      s.Describe(s.Box("Train", {5, 2, 10}, {3, 4, 40}));
                      s.hero->MoveRight(true);
                    },
                    TypeCollider::right, [](HeroStage& s) { stumbledBack(s, 0); }},
        Arrangement{"side_of_a_post_in_the_lane_he_left",
                    [](HeroStage& s) {
                      // Within 1.5 across of where he started: he hit it head-on.
                      s.Describe(s.Box("Post", {1.2f, 2, 10}, {0.8f, 4, 40}), TypeBarrier::normal, TypeFalling::back);
                      // The post spans x 0.8 to 1.6. The same move to the right that meets the
                      // train at 3.5 as a side touch meets this one close to his old lane, and the
                      // kind becomes front.
                      s.hero->MoveRight(true);
                    },
                    TypeCollider::front, [](HeroStage& s) { crashed(s, StatusHero::fallA, TypeAniRun::dieBack); }},
        Arrangement{"ramp_in_his_lane",
                    [](HeroStage& s) {
                      // A slab rising 4 over 10, its low end 3 ahead.
                      engine::GameObject* ramp = s.Box("Ramp", {0, 1.536f, 8.19f}, {3, 1, 10.77f});
                      // A rise of 4 over 10 is atan(0.4) = 21.8 degrees and sqrt(116) = 10.77
                      // long. The middle of the upper face is y 2, z 8, and the centre lies half a
                      // thickness beneath it: 2 - 0.5 cos = 1.536 and 8 + 0.5 sin = 8.19.
                      ramp->transform().setEulerAngles({-21.8f, 0, 0});
                      // Carries the ramp toward him; the train and the post above get no Scroll
                      // and are met by a sideways move.
                      ramp->addComponent<Scroll>();
                      // The falling type is set but must have no effect, because neverFall rules
                      // out the crash.
                      s.Describe(ramp, TypeBarrier::neverFall, TypeFalling::front);
                    },
                    TypeCollider::bottom,
                    [](HeroStage& s) {
                      stillRunning(s);
                      EXPECT_GT(s.Pos().y, 1.f) << "he runs up it";
                    }},
        Arrangement{"wall_flagged_left_ahead",
                    [](HeroStage& s) {
                      // The wall lies straight ahead in his lane, yet the flag makes the touch
                      // count as left and the result a stumble.
                      s.Describe(s.Incoming("Wall", 0, 4, {3, 0.3f, 2}))->isWallLeft = true;
                    },
                    TypeCollider::left,
                    [](HeroStage&) {
                      EXPECT_EQ(Modules::statusGame, StatusGame::play);
                      EXPECT_EQ(Modules::distanceEnemy, 1);
                    }},
        Arrangement{"slowing_box",
                    [](HeroStage& s) {
                      s.Describe(s.Incoming("Puddle", 0, 4, {3, 0.3f, 2}), TypeBarrier::slowSpeed);
                    },
                    TypeCollider::slower,
                    [](HeroStage&) {
                      EXPECT_EQ(Modules::statusGame, StatusGame::play);
                      EXPECT_EQ(Modules::distanceEnemy, 1);
                      // The slow-down must still be in force half a second after the touch.
                      EXPECT_EQ(Modules::speedAddMoreUse, Modules::speedSlowCollider);
                    }},
        Arrangement{"side_of_an_always_fall_box",
                    [](HeroStage& s) {
                      // Same place and size as the train, so the barrier type alone turns the side
                      // touch into a head-on crash.
                      s.Describe(s.Box("Fence", {5, 2, 10}, {3, 4, 40}), TypeBarrier::alwaysFall, TypeFalling::front);
                      s.hero->MoveRight(true);
                    },
                    TypeCollider::front, [](HeroStage& s) { crashed(s, StatusHero::fallA, TypeAniRun::dieFront); }},
        Arrangement{"box_top_after_a_jump",
                    [](HeroStage& s) {
                      // At 40 long the block is still under him when the checks run, half a second
                      // after he lands on it.
                      s.Describe(s.Incoming("Block", 0, 8, {3, 4, 40}));
                      s.hero->MoveUp(true);
                      s.RunUntil([&] { return s.hero->checkFalling; });
                      // As in the ground case, earlier touches are wiped so that the landing is
                      // the one that counts.
                      s.hero->typeCollider = TypeCollider::top;
                    },
                    TypeCollider::bottom,
                    [](HeroStage& s) {
                      stillRunning(s);
                      EXPECT_NEAR(s.Pos().y, 4, 0.1f);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Flying heroes feel nothing.
TEST_F(HeroStage, ContactsDuringAFlightAreClassifiedButIgnored) {
  StartRun();
  // Switched on before the box arrives, so the touch falls within the flight.
  Modules::useRocket = true;
  Describe(Incoming("Box", 0, 4, {3, 3, 2}), TypeBarrier::normal, TypeFalling::front);
  RunUntil([&] { return hero->typeCollider == TypeCollider::front; }, 60);
  // Leaves time for a crash to show up, if the touch were to cause one.
  Frames(10);
  EXPECT_EQ(hero->typeCollider, TypeCollider::front);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

}  // namespace
