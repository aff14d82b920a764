/*
 * Drives the terrain pool and the streaming controller through whole frames and compares the
 * resulting track with worked positions, codes and scores. A typical case builds a pool from short
 * segment specs, makes a controller for theme 0, calls ResetTerrain to place the first four
 * segments, and then recycles by hand or runs frames. The pool has to be complete before the
 * reset, since the controller places its instances. Game status, speed and score live in the
 * shared Modules statics, so a case sets them before the frames that read them.
 */
#include "game/track/TerrainController.h"

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "game/state/Modules.h"
#include "game/track/CreatePoolTerrains.h"

using engine::GameObject;

namespace {

// Gives P0, P1 and so on without alternatives, so no placement depends on chance. Codes(n) names
// the same segments, so a theme made from it finds a template for each position.
std::vector<SegmentSpec> Plain(int count, float length = 10) {
  std::vector<SegmentSpec> out;
  for (int i = 0; i < count; ++i) out.push_back({"P" + std::to_string(i), length});
  return out;
}

std::vector<std::string> Codes(int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back("P" + std::to_string(i));
  return out;
}

}  // namespace

class TerrainControllerTest : public TrackFixture {};

TEST_F(TerrainControllerTest, PoolBuildsOneInstancePerStepAndCountsOccurrences) {
  GameObject* object = GameObject::create("PoolTerrains");
  auto* p = object->addComponent<CreatePoolTerrains>();
  p->listTypeTerrain.emplace_back(MakeSegment({"A"}));
  p->listTypeTerrain.emplace_back(MakeSegment({"B"}));
  // Themes of three and one positions make four steps, and B occurs in both, so the total counts
  // occurrences and not templates.
  p->listSceneTerrain.emplace_back(std::vector<std::string>{"A", "B", "A"});
  p->listSceneTerrain.emplace_back(std::vector<std::string>{"B"});
  p->CallStart();
  EXPECT_EQ(p->totalObject, 4);
  // One frame builds one instance: 1 of 4 gives 0.25, and the next three frames bring the share to
  // 1.
  engine::Loop::runFrame(0.02f);
  EXPECT_EQ(p->runTime, 1);
  EXPECT_FLOAT_EQ(p->GetPercent(), 0.25f);
  engine::Loop::runFrames(3, 0.02f);
  EXPECT_FLOAT_EQ(p->GetPercent(), 1);
  ASSERT_EQ(p->listUseTerrain.size(), 2u);
  ASSERT_EQ(p->listUseTerrain[0].listTerrain.size(), 3u);
  // Each occurrence is its own hidden instance.
  EXPECT_NE(p->Instance(0, 0), p->Instance(0, 2));
  EXPECT_FALSE(p->Instance(0, 0)->activeSelf());
  // Frames after the last step must not build more, so runTime stays at 4.
  engine::Loop::runFrames(3, 0.02f);
  EXPECT_EQ(p->runTime, 4);
}

TEST_F(TerrainControllerTest, PlacesPositionsInOrderEndToEndAndWraps) {
  BuildPool(Plain(6), {Codes(6)});
  TerrainController& t = MakeController({0});
  t.ResetTerrain();
  EXPECT_EQ(Placed(), (std::vector<std::string>{"P0", "P1", "P2", "P3"}));
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(t.listShowTerrain[i]->transform().position().z, 10.f * i);
  std::vector<std::string> next;
  // After P5 the theme starts again at P0. Nine segments have been placed by the end, four by the
  // reset and five here, so the newest stands at 8 * 10 = 80.
  for (int i = 0; i < 5; ++i) next.push_back(RecycleOne());
  EXPECT_EQ(next, (std::vector<std::string>{"P4", "P5", "P0", "P1", "P2"}));
  EXPECT_FLOAT_EQ(t.listShowTerrain.back()->transform().position().z, 80.f);
}

TEST_F(TerrainControllerTest, TutorialUsesOnlyTheFirstFourPositions) {
  // The fixture sets this to NO. YES keeps the track on positions 0 to 3, so P0 follows P3
  // although the theme has six codes.
  Modules::gameGuide = "YES";
  BuildPool(Plain(6), {Codes(6)});
  MakeController({0}).ResetTerrain();
  std::vector<std::string> next;
  for (int i = 0; i < 4; ++i) next.push_back(RecycleOne());
  EXPECT_EQ(next, (std::vector<std::string>{"P0", "P1", "P2", "P3"}));
}

TEST_F(TerrainControllerTest, SegmentsOfDifferentLengthsTouchEndToEnd) {
  // A segment's position is its middle, so neighbours stand half of both lengths apart: 10 / 2 +
  // 30 / 2 = 20 between S and L, which gives 0, 20, 40 and 60.
  BuildPool({{"S", 10}, {"L", 30}}, {{"S", "L", "S", "L"}});
  TerrainController& t = MakeController({0});
  t.ResetTerrain();
  std::vector<float> z;
  for (const auto& s : t.listShowTerrain) z.push_back(s->transform().position().z);
  EXPECT_EQ(z, (std::vector<float>{0, 20, 40, 60}));
}

struct AlternativeCase {
  int percentRan;
  bool alternativePlaced;
};

class TerrainAlternativeTest : public TrackFixture, public ::testing::WithParamInterface<AlternativeCase> {};

TEST_P(TerrainAlternativeTest, PercentDecidesAndPlacedInstancesAreNeverTaken) {
  // Position 1 may be replaced by "X", which occurs at position 6, outside the
  // window of the next four positions.
  BuildPool({{"P0"}, {"P1", 10, {"X"}, GetParam().percentRan}, {"P2"}, {"P3"}, {"P4"}, {"P5"}, {"X"}},
            {{"P0", "P1", "P2", "P3", "P4", "P5", "X"}});
  TerrainController& t = MakeController({0});
  // Repeated because the choice is a random draw that 0 and 100 percent must settle every time.
  // Each reset also has to free the instances of the run before, or the single X would be missing
  // from the second run on.
  for (int run = 0; run < 20; ++run) {
    t.ResetTerrain();
    EXPECT_EQ(Placed()[1], GetParam().alternativePlaced ? "X" : "P1");
  }
}

// The percentage makes the test names unique, Percent100 and Percent0; GoogleTest accepts no
// duplicates here.
INSTANTIATE_TEST_SUITE_P(Percent, TerrainAlternativeTest,
                         ::testing::Values(AlternativeCase{100, true}, AlternativeCase{0, false}),
                         [](const auto& info) { return "Percent" + std::to_string(info.param.percentRan); });

// Even at 100 percent the alternative is refused: the theme holds just one X, and taking it for
// position 1 would leave position 3 without its own instance.
TEST_F(TerrainControllerTest, AlternativeInsideTheNextWindowFallsBackToTheOwnSegment) {
  // "X" sits at position 3: within positions 1..4 that are placed next.
  BuildPool({{"P0"}, {"P1", 10, {"X"}, 100}, {"P2"}, {"X"}, {"P4"}}, {{"P0", "P1", "P2", "X", "P4"}});
  MakeController({0}).ResetTerrain();
  EXPECT_EQ(Placed(), (std::vector<std::string>{"P0", "P1", "P2", "X"}));
}

TEST_F(TerrainControllerTest, CodeWithoutTemplateIsNeverPlaced) {
  // The capture has to exist before the pool is built, because the message is logged during the
  // build.
  engine::LogCapture log;
  BuildPool(Plain(5), {{"P0", "P1", "NOPE", "P2", "P3", "P4"}});
  EXPECT_TRUE(log.contains("no segment template for code \"NOPE\""));
  TerrainController& t = MakeController({0});
  t.ResetTerrain();
  // The unknown code leaves no gap: P2 follows P1 directly, and after P4 the theme wraps to P0 as
  // usual.
  EXPECT_EQ(Placed(), (std::vector<std::string>{"P0", "P1", "P2", "P3"}));
  for (const auto& s : t.listShowTerrain) EXPECT_TRUE(s);
  EXPECT_EQ(RecycleOne(), "P4");
  EXPECT_EQ(RecycleOne(), "P0");
}

TEST_F(TerrainControllerTest, ScrollsRecyclesAndScoresInPlay) {
  BuildPool(Plain(6), {Codes(6)});
  TerrainController& t = MakeController({0});
  // The track moves at numEditSpeed * speedGame, here 10 * 1 units a second, and the score grows
  // by the same distance.
  t.numEditSpeed = 10;
  t.ResetTerrain();
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 1;
  engine::Loop::runFrames(60, 1.f / 60);  // ten units
  EXPECT_NEAR(t.listShowTerrain.front()->transform().position().z, -10, 1e-3);
  EXPECT_NEAR(Modules::scorePlayer, 10, 1e-3);
  // 118 frames make about 19.67 units, just short of the limit; four more make 122 frames, about
  // 20.33, and pass it.
  engine::Loop::runFrames(58, 1.f / 60);
  EXPECT_EQ(Placed().front(), "P0");
  // The first segment recycles once its far end is 15 behind the hero: at -20.
  engine::Loop::runFrames(4, 1.f / 60);
  EXPECT_EQ(Placed(), (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
  // Recycling must leave neither gap nor overlap, so the spacing stays one segment length after
  // the whole track has moved.
  for (int i = 1; i < 4; ++i)
    EXPECT_NEAR(t.listShowTerrain[i]->transform().position().z - t.listShowTerrain[i - 1]->transform().position().z, 10,
                1e-3);
}

TEST_F(TerrainControllerTest, NoScrollOutsidePlayOrBehindTheBonusBackdrop) {
  BuildPool(Plain(6), {Codes(6)});
  TerrainController& t = MakeController({0});
  t.ResetTerrain();
  Modules::panelBGEffectBonus = GameObject::create("panelBGEffectBonus");
  // Play comes last so that the status is still play after the loop. In that pass only the
  // backdrop object holds the track, and runAffterDownBonus then releases it while the object is
  // still there.
  for (StatusGame s : {StatusGame::menu, StatusGame::pause, StatusGame::play}) {
    Modules::statusGame = s;
    engine::Loop::runFrames(10, 1.f / 60);
    EXPECT_FLOAT_EQ(t.listShowTerrain.front()->transform().position().z, 0);
  }
  Modules::runAffterDownBonus = true;
  engine::Loop::runFrames(10, 1.f / 60);
  EXPECT_LT(t.listShowTerrain.front()->transform().position().z, 0);
}

// Ties round to the even number, so 2.5 gives 2 and 3.5 gives 4. Seven digits are a minimum width:
// a score of eight digits is written in full.
TEST(TerrainScoreText, RoundsAndPadsToSevenDigits) {
  struct Case {
    float score;
    const char* text;
  } cases[] = {{0, "0000000"},    {5.2f, "0000005"},    {2.5f, "0000002"},
               {3.5f, "0000004"}, {1234567, "1234567"}, {12345678, "12345678"}};
  for (const auto& c : cases) EXPECT_EQ(TerrainController::FormatScore(c.score), c.text) << c.score;
}

// One call adds 0.001, so 1.4995 becomes 1.5005, past the limit of 1.5, with another call pending.
// That call, a second later, sets exactly 1.5 and schedules no more.
TEST_F(TerrainControllerTest, SpeedRampClampsOnceAndStops) {
  TerrainController& t = MakeController({0});
  t.timeChangeSpeed = 1;
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 1.4995f;
  t.UpdateSpeedMap();
  EXPECT_NEAR(Modules::speedGame, 1.5005f, 1e-6);
  EXPECT_TRUE(t.isCallPending("UpdateSpeedMap"));
  engine::Loop::runSeconds(1.01f);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
  EXPECT_FALSE(t.isCallPending("UpdateSpeedMap"));
}

// Outside play a call leaves the speed alone but stays scheduled, so the ramp can go on once play
// resumes.
TEST_F(TerrainControllerTest, SpeedRampWaitsOutsidePlay) {
  TerrainController& t = MakeController({0});
  Modules::statusGame = StatusGame::pause;
  t.UpdateSpeedMap();
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
  EXPECT_TRUE(t.isCallPending("UpdateSpeedMap"));
}

TEST_F(TerrainControllerTest, GameOverSlideThrowsTheWorldBackThreeUnits) {
  BuildPool(Plain(6), {Codes(6)});
  TerrainController& t = MakeController({0});
  t.ResetTerrain();
  Modules::statusGame = StatusGame::over;
  // Half a second is enough for the slide to finish. The front segment starts at 0 and must end
  // just beyond 3; the upper bound leaves 0.25 for overshoot.
  engine::Loop::runFrames(30, 1.f / 60);
  EXPECT_TRUE(Modules::runGameOverEffect);
  const float z = t.listShowTerrain.front()->transform().position().z;
  EXPECT_GT(z, 3);
  EXPECT_LE(z, 3.25f + 1e-4f);
}
