// A run from the menu through the start sequence into play and into its
// first crash, driven only by pointer events and keys (what follows a crash
// is in RunEndTest.cpp).
#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/flow/PageMainGame.h"
#include "game/hero/CameraController.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"

namespace {

class HeroRun : public RunScene {
 protected:
  void SetUp() override {
    RunScene::SetUp();
    Build();
  }
  // Start point of the swipes, the middle of a 480 by 800 screen.
  const glm::vec2 centre{240, 400};
};

TEST_F(HeroRun, ResetShowsTheMenuWithMaxWaitingOnIt) {
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  ASSERT_NE(Hero(), nullptr);
  EXPECT_EQ(Hero()->idHero, "001");
  EXPECT_EQ(Hero()->mesAniRunNow, TypeAniRun::runNormal) << "menu clips do not touch the gameplay kind";
  EXPECT_TRUE(Hero()->aniHero);
  EXPECT_FALSE(camera->mesStartFollow);
  // A long idle stretch, to catch a start that would come from a timer.
  Frames(120);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "nothing starts without a tap";
}

TEST_F(HeroRun, ATapPlaysTheStartSequenceIntoTheRunAndTheCameraTakesOver) {
  ASSERT_TRUE(TapToPlay());
  // Compared exactly: the start sequence has to hand him over at the origin, whatever path its
  // clips took.
  EXPECT_EQ(HeroPos().x, 0.f);
  EXPECT_EQ(HeroPos().z, 0.f);
  EXPECT_TRUE(page->containUIPlay->activeSelf());
  EXPECT_FALSE(page->containUIMenu->activeSelf());
  EXPECT_TRUE(camera->mesStartFollow);
  EXPECT_EQ(camera->objectFollow.get(), Modules::mainCharacter.get());
  // An Animator still running would drive the same camera that now has to follow the hero.
  EXPECT_FALSE(camera->gameObject().getComponent<engine::Animator>()->isEnabled());
}

TEST_F(HeroRun, ASwipeLeftTakesHimToTheLeftLane) {
  ASSERT_TRUE(TapToPlay());
  Swipe(centre, centre + glm::vec2(-150, 0));
  // The result is not asserted here; if the move never ends, the lane and position checks below
  // fail instead.
  RunUntil([&] { return Hero()->doneMoveLeftRight; });
  EXPECT_EQ(Hero()->numberLaneOld, -1);
  EXPECT_EQ(HeroPos().x, -5.f);
  // The camera trails behind the hero, so it gets 60 more frames and a small tolerance, while the
  // hero himself stands exactly on his lane at -5.
  Frames(60);
  EXPECT_NEAR(camera->transform().position().x, -5, 0.05f) << "the camera has come along";
}

TEST_F(HeroRun, ArrowKeysSendTheSameCommands) {
  ASSERT_TRUE(TapToPlay());
  // Press, one frame, release: the frame in between lets the game see the key go down.
  engine::Input::pushKey(engine::Key::Right, true);
  Frames(1);
  engine::Input::pushKey(engine::Key::Right, false);
  EXPECT_TRUE(Hero()->mesStartMove);
  // The move to the right is still under way, so Left is stored in addMoreMove and not carried out
  // yet.
  engine::Input::pushKey(engine::Key::Left, true);  // buffered, as an early swipe would be
  Frames(1);
  engine::Input::pushKey(engine::Key::Left, false);
  EXPECT_EQ(Hero()->addMoreMove, 1);
  engine::Input::pushKey(engine::Key::W, true);
  Frames(1);
  EXPECT_TRUE(Hero()->mesStartJump);
}

TEST_F(HeroRun, RunningStraightCrashesIntoTheFirstHurdle) {
  ASSERT_TRUE(TapToPlay());
  // No input is sent after the start, so the crash comes from the track itself. The limit of 300
  // makes a run that never crashes fail here instead of going on for ever.
  ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::over; }, 300));
  EXPECT_EQ(Hero()->statusHero, StatusHero::fallA);
  EXPECT_EQ(Hero()->mesAniRunNow, TypeAniRun::dieFront);
}

}  // namespace
