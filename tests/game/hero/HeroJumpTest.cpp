// Jumps, hangs, falls, landings and the roll.
#include <gtest/gtest.h>

#include <optional>

#include "HeroStage.h"
#include "engine/core/GameObject.h"
#include "game/state/Modules.h"

namespace {

// Follows the hero through the air and through rolls, frame by frame. HeroJumps starts a run, and
// Jump() swipes up, records the peak and the airtime and reports whether he came down in time. The
// height table uses it with and without sneakers and roofs. The other tests step through a jump or
// roll by hand and watch the flags: mesStartJump while he rises, checkFalling on the way down,
// isDown during a roll.
class HeroJumps : public HeroStage {
 protected:
  void SetUp() override {
    HeroStage::SetUp();
    StartRun();
  }
  struct Flight {
    float peak = 0;
    float airtime = 0;
    bool landed = false;
  };
  // From a swipe up to standing on the ground again.
  Flight Jump() {
    Flight f;
    hero->MoveUp(true);
    int frames = 0;
    f.landed = RunUntil([&] {
      // Sampled before the end is tested, so the last position counts too.
      f.peak = std::max(f.peak, Pos().y);
      ++frames;
      // Right after the swipe he is still near the ground and could pass for landed; the first two
      // looks are therefore ignored.
      return frames > 2 && Running() && Pos().y < 0.05f;
    });
    // Looks taken one frame apart span one frame less than their number: 43 looks are 42 frames,
    // or 0.7 s at 60 frames a second.
    f.airtime = (frames - 1) * kFrame;
    return f;
  }
};

struct JumpCase {
  const char* name;
  bool sneakers;
  std::optional<float> roofAt;  // underside of a roof over the hero
  float peak;
};

class JumpHeight : public HeroJumps, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpHeight, RisesHangsFallsAndLands) {
  const JumpCase& c = GetParam();
  Modules::usePower = c.sneakers;
  // The roof is 1 thick, so its centre sits 0.5 above the underside: 10.5 becomes 11.
  if (c.roofAt) Box("Roof", {0, *c.roofAt + 0.5f, 0}, {6, 1, 6}, "Default");
  Flight f = Jump();
  ASSERT_TRUE(f.landed) << c.name;
  EXPECT_NEAR(f.peak, c.peak, 0.05f) << c.name;
  EXPECT_EQ(hero->statusHero, StatusHero::run) << c.name;
  EXPECT_EQ(hero->typeCollider, TypeCollider::bottom) << c.name;
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal) << c.name << ": the landing brings the running clip back";
  EXPECT_EQ(Pos().x, 0.f);
  EXPECT_EQ(Pos().z, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Hero, JumpHeight,
                         ::testing::Values(JumpCase{"normal", false, std::nullopt, 5},
                                           JumpCase{"sneakers", true, std::nullopt, 7},
                                           // Within jump height + 3.6 of a roof the sneakers jump only normally.
                                           JumpCase{"sneakers_under_a_low_roof", true, 10.5f, 5},
                                           JumpCase{"sneakers_under_a_high_roof", true, 10.7f, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroJumps, NormalJumpFeelsQuickAndASecondOneIsAcceptedAfterLanding) {
  Flight first = Jump();
  ASSERT_TRUE(first.landed);
  EXPECT_GE(first.airtime, 0.6f);
  EXPECT_LE(first.airtime, 0.8f);
  // Swiped with no frame in between, so the jump must be accepted on the very frame that counted
  // as landed.
  hero->MoveUp(true);
  EXPECT_TRUE(hero->mesStartJump);
  EXPECT_EQ(hero->statusHero, StatusHero::jump);
}

TEST_F(HeroJumps, SwipeUpDuringAJumpIsBufferedAndFiresAfterLanding) {
  hero->MoveUp(true);
  Frames(10);
  hero->MoveUp(true);
  // 3 marks a waiting swipe up; 0 means that nothing waits.
  EXPECT_EQ(hero->addMoreMove, 3);
  // checkFalling is also false while he rises, so the test first waits for the fall to begin and
  // only then for its end.
  ASSERT_TRUE(RunUntil([&] { return hero->checkFalling; }));
  ASSERT_TRUE(RunUntil([&] { return !hero->checkFalling; }));
  EXPECT_TRUE(hero->mesStartJump) << "the buffered jump starts on landing";
  EXPECT_EQ(hero->addMoreMove, 0);
}

TEST_F(HeroJumps, RollHalvesTheBoxAndEndsWithItsClip) {
  engine::Transform& box = hero->myCollider->transform();
  hero->MoveDown(true);
  EXPECT_TRUE(hero->isDown);
  // The height drops from 2 to 1 and the centre from 1 to 0.5, so the bottom of the box stays at 0
  // and he keeps his footing.
  EXPECT_FLOAT_EQ(box.localScale().y, 1);
  EXPECT_FLOAT_EQ(box.localPosition().y, 0.5f);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::downNormal);
  int frames = 0;
  RunUntil([&] {
    ++frames;
    return !hero->isDown;
  });
  EXPECT_NEAR(frames * kFrame, 0.6f, 0.05f);
  EXPECT_FLOAT_EQ(box.localScale().y, 2);
  EXPECT_FLOAT_EQ(box.localPosition().y, 1);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
  EXPECT_FALSE(hero->checkFalling) << "ground is near";
}

TEST_F(HeroJumps, RollDuringAJumpCutsItShortWithAHardKick) {
  hero->MoveUp(true);
  Frames(12);
  const float high = Pos().y;
  // He must be well off the ground, or the short way down measured below would prove nothing.
  ASSERT_GT(high, 2.f);
  hero->MoveDown(true);
  EXPECT_FALSE(hero->mesStartJump);
  EXPECT_TRUE(hero->doneJumpHero);
  int frames = 0;
  RunUntil([&] {
    ++frames;
    return Pos().y < 0.05f;
  });
  // 20 × numSpeedAct × speedGame downward: on the ground within a few frames.
  EXPECT_LT(frames * kFrame, 0.2f);
  EXPECT_TRUE(hero->isDown) << "still rolling when he arrives";
}

TEST_F(HeroJumps, RollEndingOverAGapStartsAFall) {
  // The track opens onto a pit floor far below.
  engine::GameObject* ground = engine::GameObject::find("Ground");
  // The floor's top is at -40. CheckNearGround answers true when nothing lies below, so the pit
  // needs a floor that is present but far away.
  Box("PitFloor", {0, -40.5f, 100}, {30, 1, 300}, "KVR-Terrain");
  hero->MoveDown(true);
  Frames(5);
  // Taken away only once the roll is under way, so the roll itself starts on solid ground.
  ground->setActive(false);
  RunUntil([&] { return !hero->isDown; });
  EXPECT_TRUE(hero->checkFalling);
  EXPECT_EQ(hero->statusHero, StatusHero::fall);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::fallNormal);
}

TEST_F(HeroJumps, JumpsOntoABlockAndFallsOffItsEnd) {
  // A block 4 high and 12 long coming at 30 units/s: jump before it arrives.
  Incoming("Block", 0, 8, {3, 4, 12});
  Describe(engine::GameObject::find("Block"));
  hero->MoveUp(true);
  ASSERT_TRUE(RunUntil([&] { return hero->checkFalling; }));
  // This first landing is on the block; the wait for y below 0.05 further down covers the fall
  // from its end.
  ASSERT_TRUE(RunUntil([&] { return !hero->checkFalling; }));
  EXPECT_NEAR(Pos().y, 4, 0.1f) << "landed on top";
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  // At 30 units/s a block 12 long passes under him in 0.4 s.
  ASSERT_TRUE(RunUntil([&] { return Pos().y < 0.05f; }));
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_FALSE(hero->checkFalling);
}

}  // namespace
