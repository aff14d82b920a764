// Stumbles against the side of a long obstacle, the chaser closing in, and
// the catch after two stumbles close together.
#include <gtest/gtest.h>

#include "HeroStage.h"
#include "engine/core/Loop.h"
#include "game/state/Modules.h"
#include "game/track/BarrierInformation.h"

namespace {

class HeroStumbles : public HeroStage {
 protected:
  void SetUp() override {
    HeroStage::SetUp();
    StartRun();
    // A long block in the right lane, alongside the hero for the whole test.
    Describe(Box("Train", {5, 2, 0}, {3, 4, 200}));
  }
  // A swipe right into its side, then the bounce back home.
  void Bump() {
    hero->MoveRight(true);
    RunUntil([&] { return hero->mesStartBack || Modules::statusGame != StatusGame::play; }, 60);
    RunUntil([&] { return hero->doneBackHero; }, 120);
  }
};

TEST_F(HeroStumbles, OneStumbleSlowsTheRunAndTheChaserFallsBackLater) {
  Bump();
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_TRUE(hero->isCallPending("UpdateFarEnemy"));
  engine::Loop::runSeconds(Modules::timeFarEnemy + 0.1f, kFrame);
  EXPECT_EQ(Modules::distanceEnemy, 2);
}

TEST_F(HeroStumbles, TwoStumblesWithinTheRecoveryTimeLetTheChaserCatchHim) {
  Bump();
  Frames(30);
  hero->MoveRight(true);
  ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::over; }, 60));
  EXPECT_EQ(Modules::distanceEnemy, 0);
  EXPECT_EQ(hero->statusHero, StatusHero::fallC);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieCatch);
  EXPECT_FALSE(hero->isCallPending("UpdateFarEnemy")) << "a crash cancels the hero's delayed calls";
  int frames = 0;
  RunUntil([&] {
    ++frames;
    return !hero->isCallPending("ShowBoxSaveMe");
  });
  EXPECT_NEAR(frames * kFrame, 3, 0.05f) << "the catch waits 3 s for the save-me dialog";
}

TEST_F(HeroStumbles, TwoStumblesFarApartAreBothSurvived) {
  Bump();
  engine::Loop::runSeconds(Modules::timeFarEnemy + 0.5f, kFrame);
  Bump();
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 1);
}

TEST_F(HeroStumbles, TheHoverboardIsGivenUpInsteadOfTheRun) {
  hero->UseSkis();
  ASSERT_TRUE(Modules::useSkis);
  ASSERT_NE(hero->skisNow.get(), nullptr);
  Bump();
  Frames(30);
  Bump();
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_EQ(hero->statusHero, StatusHero::run);
  EXPECT_FALSE(Modules::useSkis) << "the board is spent";
  EXPECT_EQ(hero->skisNow.get(), nullptr);
}

TEST_F(HeroStumbles, DuringTheTutorialStumblesHaveNoEffect) {
  Modules::gameGuide = "YES";
  Bump();
  Bump();
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_EQ(Modules::speedAddMoreUse, 1);
}

TEST_F(HeroStumbles, ASecondSideHitWhileBouncingBackIsACrash) {
  hero->MoveRight(true);
  RunUntil([&] { return Pos().x > 1; }, 30);
  // A block moves in on the left behind him: the bounce carries him into its side.
  Describe(Box("Wall", {-2, 2, 0}, {3.2f, 4, 200}));
  RunUntil([&] { return Modules::statusGame != StatusGame::play; }, 120);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(hero->statusHero, StatusHero::fallB);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieBackScene);
}

}  // namespace
