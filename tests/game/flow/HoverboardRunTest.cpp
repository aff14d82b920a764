// The hoverboard as the player calls it: a double tap in the run, the board
// under Max's feet, the ride running out, and the one crash it absorbs.
#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroController.h"
#include "game/hero/PanelShowUseItem.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"

namespace {

// Passed by name to RunUntil as the condition for the end of a run.
bool over() { return Modules::statusGame == StatusGame::over; }

class HoverboardRun : public RunScene {
 protected:
  // The base fixture comes first and the scene is built on top of it, so a test may change stock,
  // durations or the guide afterwards and still be ahead of the first tap.
  void SetUp() override {
    RunScene::SetUp();
    Build();
  }
  // Both taps land on the same point with three frames between them. The tests read the outcome
  // straight after this call, so the second tap has to take effect without further frames.
  void DoubleTap() {
    Press(centre);
    Release(centre);
    Frames(3);
    Press(centre);
    Release(centre);
  }
  // Looks under the hero afresh on each call, so null means that no board hangs on him at this
  // moment. Ask again after a ride has ended instead of keeping the earlier pointer.
  engine::GameObject* Board() const { return Modules::GetChildGameObject(Modules::mainCharacter.get(), "Skis"); }
  // Switches off the root object, and with it the obstacles below it, so that a test about riding
  // is not cut short by a crash. Needs the built scene.
  void ObstaclesOff() { engine::GameObject::find("Obstacles")->setActive(false); }
  // Screen point of both taps and the start of the swipes: a swipe of 150 to the right runs from
  // (240, 400) to (390, 400).
  const glm::vec2 centre{240, 400};
};

TEST_F(HoverboardRun, ADoubleTapWithStockRidesTheBoardUnderMaxsFeetAndSpendsOneSaved) {
  ASSERT_TRUE(TapToPlay());
  ObstaclesOff();
  ASSERT_EQ(Modules::totalSkis, 5);
  DoubleTap();
  EXPECT_TRUE(Modules::useSkis);
  EXPECT_EQ(Modules::totalSkis, 4);
  // Memory and store are checked apart, because a count lowered only in memory would be back at 5
  // after a restart. The stored value is text, hence "4".
  EXPECT_EQ(SaveLoadData::LoadData("SaveSkis", true), "4");
  engine::GameObject* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(Hero()->skisNow.get(), board);
  EXPECT_FALSE(board->getComponentsInChildren<engine::MeshRenderer>().empty()) << "a board one can see";
  // The kind of run changes at once, while the clip being played is still the one that calls the
  // board. The wait below covers the step from callSkis to runSkis.
  EXPECT_EQ(Hero()->typeAniRun, TypeAniRun::runSkis);
  EXPECT_EQ(Hero()->mesAniRunNow, TypeAniRun::callSkis);

  ASSERT_TRUE(RunUntil([&] { return Hero()->mesAniRunNow == TypeAniRun::runSkis; }, 120))
      << "the riding clip follows the call";
  const float feet = HeroPos().y;
  // Positions are compared only now that the riding clip is current, with a tolerance of a quarter
  // unit in height and a fifth sideways.
  EXPECT_NEAR(board->transform().position().y, feet, 0.25f) << "under his feet";
  EXPECT_NEAR(board->transform().position().x, HeroPos().x, 0.2f);

  // The count staying at 4 shows that a double tap during a ride spends nothing.
  DoubleTap();  // a board is on already
  EXPECT_EQ(Modules::totalSkis, 4);
}

// One way to be refused. The name becomes the suffix of the test, and arrange is a plain function
// pointer, so its lambda can capture nothing and works on the static game state alone.
struct RefusedCase {
  const char* name;
  void (*arrange)();
};

class HoverboardRefused : public HoverboardRun, public ::testing::WithParamInterface<RefusedCase> {};

// The case is arranged once the run is on and before the stock is read. With no_stock the count
// therefore goes from 0 to 0, and in the other cases a full stock has to stay untouched.
TEST_P(HoverboardRefused, NothingHappens) {
  ASSERT_TRUE(TapToPlay());
  ObstaclesOff();
  GetParam().arrange();
  const int stock = Modules::totalSkis;
  DoubleTap();
  EXPECT_FALSE(Modules::useSkis);
  EXPECT_EQ(Modules::totalSkis, stock);
  EXPECT_EQ(Board(), nullptr);
  // Rules out the riding animation only, and leaves open which other kind of run the case is in.
  EXPECT_NE(Hero()->typeAniRun, TypeAniRun::runSkis);
}

INSTANTIATE_TEST_SUITE_P(Flow, HoverboardRefused,
                         ::testing::Values(RefusedCase{"no_stock", [] { Modules::totalSkis = 0; }},
                                           RefusedCase{"on_the_bonus_road", [] { Modules::useBonus = true; }},
                                           RefusedCase{"with_a_jetpack", [] { Modules::useRocket = true; }},
                                           RefusedCase{"tutorial_before_its_step",
                                                       [] {
                                                         // Step 2 comes before the board's own step, which is
                                                         // 4 in the test below, so here the same gesture has
                                                         // to be ignored.
                                                         Modules::gameGuide = "YES";
                                                         Modules::stepGuide = 2;
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoverboardRun, AtTheTutorialsBoardStepTheDoubleTapEndsTheTutorialAndRides) {
  // A bare panel with one text child is all the guide needs here: the text is read back and the
  // panel's active flag tells when it was closed.
  engine::GameObject* guide = engine::GameObject::create("panelGameGuide");
  auto* text = engine::GameObject::create("TextGuide", &guide->transform())->addComponent<engine::Text>();
  Modules::panelGameGuide = guide;
  ASSERT_TRUE(TapToPlay());
  ObstaclesOff();
  Modules::gameGuide = "YES";
  Modules::stepGuide = 4;
  DoubleTap();
  // The accepted double tap moves the step from 4 to 5 and turns the tutorial off both in memory
  // and in the store, so that it does not come back at the next start.
  EXPECT_EQ(Modules::stepGuide, 5);
  EXPECT_EQ(Modules::gameGuide, "NO");
  EXPECT_EQ(SaveLoadData::LoadData("SaveGameGuide", true), "NO");
  EXPECT_EQ(text->text, AllLanguages::playBeginMove[Modules::indexLanguage]);
  EXPECT_TRUE(Modules::useSkis);
  EXPECT_EQ(Modules::totalSkis, 4);
  ASSERT_TRUE(RunUntil([&] { return !guide->activeSelf(); }, 120)) << "the guide goes a second later";
}

TEST_F(HoverboardRun, TheRideEndsAfterItsDuration) {
  // Set before the ride begins, since the panel takes its total from this duration.
  Modules::timeUseSkis = {1, 1};  // one second at upgrade level 0
  ASSERT_TRUE(TapToPlay());
  ObstaclesOff();
  DoubleTap();
  ASSERT_TRUE(Modules::useSkis);
  PanelShowUseItem* panel = PanelShowUseItem::Find(TypeItems::hoverboard);
  ASSERT_NE(panel, nullptr);
  // The panel counts in its own per-frame units, so the expected second goes through the same
  // conversion.
  EXPECT_EQ(panel->totalTime, Modules::SecondsToTimePerFrame(1));
  int frames = 0;
  // The comma counts a poll first and then yields the condition, so frames holds the number of
  // polls until the ride was over. Times the frame length it must come to between 1.2 and 1.4 s.
  ASSERT_TRUE(RunUntil([&] { return ++frames, !Modules::useSkis; }, 200));
  // The bar runs out after a second and the panel closes for 0.3 s more.
  EXPECT_NEAR(frames * kFrame, 1.3f, 0.1f);
  // The flag drops before the board object is gone, so one more frame passes before looking for
  // it.
  Frames(1);
  EXPECT_EQ(Board(), nullptr);
  EXPECT_EQ(Hero()->skisNow.get(), nullptr);
  EXPECT_EQ(Hero()->typeAniRun, TypeAniRun::runNormal);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(HoverboardRun, TheClockStandsStillDuringAFlight) {
  Modules::timeUseSkis = {1, 1};
  ASSERT_TRUE(TapToPlay());
  ObstaclesOff();
  DoubleTap();
  // Flight is played by the flag alone. The 120 frames are meant to outlast the one-second ride,
  // so a clock that kept running would have ended it by the first check. Once the flag is cleared
  // the ride must still run out.
  Modules::useCable = true;
  Frames(120);
  EXPECT_TRUE(Modules::useSkis);
  Modules::useCable = false;
  ASSERT_TRUE(RunUntil([] { return !Modules::useSkis; }, 80));
}

// The obstacles stay on in this test, because the crash itself is what is tried. The ride keeps
// its normal duration, so that losing the board can serve as the sign of the crash.
TEST_F(HoverboardRun, TheBoardAbsorbsOneFrontCrashAndTheNextOneKills) {
  ASSERT_TRUE(TapToPlay());
  DoubleTap();
  ASSERT_TRUE(Modules::useSkis);
  // Straight on into the first hurdle.
  ASSERT_TRUE(RunUntil([] { return !Modules::useSkis; }, 300));
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Hero()->statusHero, StatusHero::run);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  // The double tap took the stock from 5 to 4, and the crash must leave it there.
  EXPECT_EQ(Modules::totalSkis, 4) << "no board taken from the stock by the crash";
  // The board object may outlive the flag for a while, so it is looked up only after these frames.
  Frames(30);
  EXPECT_EQ(Board(), nullptr);
  EXPECT_EQ(Modules::statusGame, StatusGame::play) << "the run goes on";
  ASSERT_TRUE(RunUntil(over, 900)) << "without the board the next obstacle in his lane ends the run";
}

TEST_F(HoverboardRun, RidingAlongTheRightWallThrowsSparksFromTheRightEdge) {
  ASSERT_TRUE(TapToPlay());
  ObstaclesOff();
  DoubleTap();
  // The swipes wait for the riding clip, so that they meet a hero who is already on the board.
  ASSERT_TRUE(RunUntil([&] { return Hero()->mesAniRunNow == TypeAniRun::runSkis; }, 120));
  engine::GameObject* board = Board();
  ASSERT_NE(board, nullptr);
  auto* left = board->transform().find("SparksLeft")->gameObject().getComponent<engine::ParticleSystem>();
  auto* right = board->transform().find("SparksRight")->gameObject().getComponent<engine::ParticleSystem>();
  const glm::vec2 from = centre, to = centre + glm::vec2(150, 0);
  Swipe(from, to);
  // The first swipe takes him to the outer lane and has to be finished before the second.
  // Otherwise the second would not start from the lane beside the wall.
  ASSERT_TRUE(RunUntil([&] { return Hero()->doneMoveLeftRight; }, 60));
  Swipe(from, to);  // into the wall a board may ride
  // The value 2 is the one awaited for the right wall. The sparks are read in that same state,
  // right playing and left silent, so that swapped sides would show.
  ASSERT_TRUE(RunUntil([&] { return Hero()->handleJumpSkisWall == 2; }, 60));
  EXPECT_TRUE(right->isPlaying());
  EXPECT_FALSE(left->isPlaying());
  EXPECT_TRUE(Modules::useSkis) << "a wall ride costs nothing";
}

}  // namespace
