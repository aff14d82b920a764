// The real game, headless, on the streamed track: the hero of the hero run
// on segments the pool was built from.
#include <gtest/gtest.h>

#include <set>

#include "TrackBot.h"
#include "TrackGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/content/track/TrackDataReader.h"
#include "game/effects/PlayParticle.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"

namespace {

// A straight road of five segments; what is on it comes from the test.
TrackData Road(const std::string& objectsOfSecond) {
  const std::string theme = R"({"name": "Road", "segments": [
      {"code": "R0"}, {"code": "R1", "objects": [)" +
                            objectsOfSecond + R"(]},
      {"code": "R2"}, {"code": "R3"}, {"code": "R4"}],
    "sequence": ["R0", "R1", "R2", "R3", "R4"]})";
  return TrackDataReader::ReadTexts(R"({
      "values": {"numEditSpeed": 16},
      "barriers": {"hurdle": {"model": "hurdle", "pass": "jump", "size": [3.4, 1.1, 0.5]},
                   "puddle": {"model": "puddle", "pass": "slow", "size": [3.6, 0.25, 3], "typeBarrier": "slowSpeed"},
                   "tramComing": {"model": "tram", "pass": "block", "size": [3.3, 4, 12], "speedMove": -0.12,
                                  "horn": true}},
      "themes": ["road.json"]})",
                                    {{"road.json", theme}});
}

std::vector<ItemInformation*> CoinsOf(TerrainInformation& segment) {
  std::vector<ItemInformation*> out;
  for (const ObjectRef& d : segment.listDisplays)
    if (auto* item = d->getComponent<ItemInformation>(); item && item->typeItem == TypeItems::coin) out.push_back(item);
  return out;
}

class TrackScenario : public ::testing::Test {
 protected:
  void TearDown() override { TrackGame::Stop(); }
  static TerrainInformation& Placed(const char* code) {
    for (const ObjectRef& s : TrackGame::Track()->listShowTerrain)
      if (auto* info = s->getComponent<TerrainInformation>(); info->codeTerrain == code) return *info;
    ADD_FAILURE() << code << " is not placed";
    return *TrackGame::Track()->listShowTerrain.front()->getComponent<TerrainInformation>();
  }
};

TEST_F(TrackScenario, HeroRunningThroughACoinLinePicksUpEveryCoin) {
  const TrackData data = Road(R"({"coins": "line", "lane": 0, "z": -10, "count": 8})");
  TrackGame::StartOn(data, 7);
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  std::vector<ItemInformation*> coins = CoinsOf(Placed("R1"));
  ASSERT_EQ(coins.size(), 8u);
  HighItemsController* effects = HighItemsController::Find();
  ASSERT_NE(effects, nullptr);
  int flashes = 0;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    engine::Loop::runFrame(1.f / 60);
    for (const ObjectRef& e : effects->listParEatCoins) flashes += e->getComponent<PlayParticle>()->IsPlay();
  }
  ASSERT_EQ(Modules::statusGame, StatusGame::play);
  for (ItemInformation* c : coins) {
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_FALSE(c->startNow);
  }
  EXPECT_GT(flashes, 0);
}

TEST_F(TrackScenario, HurdleInTheHerosLaneEndsTheRun) {
  const TrackData data = Road(R"({"barrier": "hurdle", "lane": 0, "z": 0})");
  TrackGame::StartOn(data, 7);
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  BarrierController* hurdle = Placed("R1").listDisplays.at(0)->getComponent<BarrierController>();
  ASSERT_TRUE(hurdle->startNow);
  for (int frame = 0; frame < 60 * 6 && Modules::statusGame == StatusGame::play; ++frame)
    engine::Loop::runFrame(1.f / 60);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  // The crashed hero sees the world thrown back, then it stands still.
  engine::Loop::runFrames(30, 1.f / 60);
  EXPECT_TRUE(Modules::runGameOverEffect);
}

// A puddle only slows the run for a moment: the world and the score go on,
// and full speed comes back without a swipe.
TEST_F(TrackScenario, APuddleSlowsTheRunForAMomentWithoutStoppingIt) {
  const TrackData data = Road(R"({"barrier": "puddle", "lane": 0, "z": 0})");
  TrackGame::StartOn(data, 7);
  Modules::timeFarEnemy = 1;  // the chaser drops back before the puddle, so it cannot end the run
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  engine::Loop::runSeconds(1.1f, 1.f / 60);
  ASSERT_EQ(Modules::distanceEnemy, 2);
  int frames = 0;
  for (; frames < 60 * 6 && Modules::speedAddMoreUse == 1; ++frames) engine::Loop::runFrame(1.f / 60);
  ASSERT_LT(Modules::speedAddMoreUse, 1) << "the puddle was never reached";
  EXPECT_GE(Modules::speedAddMoreUse, 0.5f);
  EXPECT_LE(Modules::speedAddMoreUse, 0.7f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 1) << "the chaser closes in";
  const float score = Modules::scorePlayer;
  const float z = TrackGame::Track()->listShowTerrain.front()->transform().position().z;
  engine::Loop::runSeconds(0.5f, 1.f / 60);
  EXPECT_GT(Modules::scorePlayer, score);
  EXPECT_LT(TrackGame::Track()->listShowTerrain.front()->transform().position().z, z - 2) << "the world moves on";
  engine::Loop::runSeconds(0.7f, 1.f / 60);
  EXPECT_EQ(Modules::speedAddMoreUse, 1) << "full speed again without a swipe";
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(TrackScenario, OncomingTramDrivesPastInItsLaneAndHidesBehind) {
  const TrackData data = Road(R"({"barrier": "tramComing", "lane": 1, "z": 6})");
  TrackGame::StartOn(data, 7);
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  BarrierController* tram = Placed("R1").listDisplays.at(0)->getComponent<BarrierController>();
  ASSERT_TRUE(tram->startNow);
  const float start = tram->transform().position().z;
  const float segmentStart = tram->transform().parent()->position().z;
  engine::Loop::runFrames(30, 1.f / 60);
  // It closes faster than the track brings it.
  const float own =
      (tram->transform().position().z - start) - (tram->transform().parent()->position().z - segmentStart);
  EXPECT_LT(own, -2);
  for (int frame = 0; frame < 60 * 10 && tram->gameObject().activeSelf(); ++frame) engine::Loop::runFrame(1.f / 60);
  EXPECT_FALSE(tram->gameObject().activeSelf());
  EXPECT_LE(tram->transform().position().z, -16);    // its near end 10 behind its own length
  EXPECT_EQ(Modules::statusGame, StatusGame::play);  // the hero kept to the middle lane
}

TEST_F(TrackScenario, ABotRunsAnEndlessVariedTrack) {
  TrackGame::StartWithLoading(20261223);
  Modules::gameGuide = "NO";  // past the tutorial, which keeps to its first four positions
  ASSERT_EQ(engine::SceneManager::activeScene(), "MainGame");
  auto* pool = Modules::poolTerrains->getComponent<CreatePoolTerrains>();
  EXPECT_FLOAT_EQ(pool->GetPercent(), 1);
  TrackBot* bot = engine::GameObject::create("TrackBot")->addComponent<TrackBot>();
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  std::set<std::string> seen;
  std::size_t objectsAfterStart = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    engine::Loop::runFrame(1.f / 60);
    TerrainController* track = TrackGame::Track();
    ASSERT_NE(track, nullptr);
    if (Modules::statusGame == StatusGame::play) {
      ASSERT_EQ(track->listShowTerrain.size(), 4u) << frame;
    }
    for (const ObjectRef& s : track->listShowTerrain) seen.insert(s->getComponent<TerrainInformation>()->codeTerrain);
    if (frame == 600) objectsAfterStart = engine::World::current().objectCount();
  }
  EXPECT_GE(seen.size(), 12u);
  // Each stretch leaves a way through that even a simple player finds.
  EXPECT_EQ(bot->crashes, 0);
  EXPECT_GT(Modules::scorePlayer, 700);
  EXPECT_GT(Modules::speedGame, 0.78f);
  // Nothing is made while running: the pool is all there is.
  EXPECT_LE(engine::World::current().objectCount(), objectsAfterStart + 20);
}

}  // namespace
