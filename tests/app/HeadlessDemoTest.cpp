// A headless run plays itself from run to run: it starts at once, gives up
// the buy-keys offer after a crash and plays again from the results page,
// all on the shipped scenes.
#include <gtest/gtest.h>

#include "TrackGame.h"
#include "app/HeadlessDemo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/ui/Button.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/state/Modules.h"

namespace {

bool RunUntil(bool (*done)(), int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) engine::Loop::runFrame(1.f / 60);
  return done();
}

bool Playing() { return Modules::statusGame == StatusGame::play; }
bool Over() { return Modules::statusGame == StatusGame::over; }
bool Shown(const engine::Ref<engine::Button>& b) { return b && b->isActiveAndEnabled(); }
bool BuyKeysShown() { return Shown(SceneRefs::Main().buttonGiveUp); }
bool ResultsShown() { return Shown(SceneRefs::Main().buttonPlayAgain); }

class HeadlessDemoRun : public ::testing::Test {
 protected:
  void TearDown() override { TrackGame::Stop(); }
};

TEST_F(HeadlessDemoRun, ReplaysThroughTheBuyKeysDialogAndTheResultsPage) {
  TrackGame::StartWithLoading(11);
  Modules::autoTapPlay = false;  // the demo, not the test's start, taps
  HeadlessDemo::Install();
  Modules::gameGuide = "NO";
  ASSERT_TRUE(RunUntil(Playing, 1200)) << "no one taps: it starts at once";
  engine::GameObject* firstHero = Modules::mainCharacter.get();
  ASSERT_TRUE(RunUntil(Over, 60 * 60)) << "with no one steering he crashes";
  ASSERT_TRUE(RunUntil(BuyKeysShown, 900)) << "the offer runs out";
  ASSERT_TRUE(RunUntil(ResultsShown, 600)) << "the demo gives up on keys";
  ASSERT_TRUE(RunUntil(Playing, 900)) << "and plays again from the results";
  EXPECT_NE(Modules::mainCharacter.get(), firstHero);
}

}  // namespace
