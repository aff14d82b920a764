// The conductor at the hero's heels in the real game, headless on a
// streamed road: where he stands after a reset and after a revive, how he
// closes in after a stumble and drops back, how two stumbles end the run in
// his hands, and how he follows the hero's lane changes a little late.
#include <gtest/gtest.h>

#include <optional>

#include "TrackGame.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/track/TrackDataReader.h"
#include "game/flow/PageMainGame.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/EnemyController.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"

namespace {

// At this step the frame limits below read as seconds: 60 * 5 frames are five seconds of game
// time.
constexpr float kFrame = 1.f / 60;

// A straight road; the test says what stands on its second segment.
TrackData Road(const std::string& objectsOfSecond) {
  // The given text lands inside the brackets of R1's object list, so an empty string leaves an
  // empty list and a bare road. R0 carries nothing, which gives the hero a clear start.
  const std::string theme = R"({"name": "Road", "segments": [
      {"code": "R0"}, {"code": "R1", "objects": [)" +
                            objectsOfSecond + R"(]},
      {"code": "R2"}, {"code": "R3"}, {"code": "R4"}],
    "sequence": ["R0", "R1", "R2", "R3", "R4"]})";
  return TrackDataReader::ReadTexts(R"({
      "values": {"numEditSpeed": 16},
      "barriers": {"standingTrain": {"model": "tram", "pass": "block", "size": [3.3, 4, 120]}},
      "themes": ["road.json"]})",
                                    {{"road.json", theme}});
}

// Looked up anew on each call, because a reset replaces the chaser and a pointer kept from before
// it would no longer be the current one.
EnemyController* Chaser() { return EnemyController::Current(); }
glm::vec3 ChaserPos() { return Chaser()->transform().position(); }

// The condition is asked before each frame, so one that already holds costs no frame at all. It is
// asked once more after the loop, so it has to be free of side effects.
bool RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) engine::Loop::runFrame(kFrame);
  return done();
}

// One of the effect players is sounding that clip now.
bool Sounding(const AudioClipRef& clip) {
  // An unset clip counts as silent; otherwise it could match a player that holds no clip.
  if (!clip) return false;
  for (const auto& ref : Modules::audioSource)
    if (engine::AudioSource* s = ref.get(); s && s->clip() == clip && s->isPlaying()) return true;
  return false;
}

int CountChasers() {
  int n = 0;
  // Objects waiting for their destruction are left out, so the chaser a reset has just given up is
  // not counted beside his successor.
  for (const auto& o : engine::World::current().objects())
    if (!o->isTemplate() && !o->isPendingDestroy() && o->getComponent<EnemyController>()) ++n;
  return n;
}

class ChaserScenario : public ::testing::Test {
 protected:
  void TearDown() override { TrackGame::Stop(); }

  // The road is kept in the fixture, which outlives the game: TearDown stops the run before data_
  // is destroyed. A test that wants to look at the menu before play cannot use this and makes the
  // same first two steps itself.
  void Start(const std::string& objects = "") {
    data_ = Road(objects);
    TrackGame::StartOn(*data_, 11);
    ASSERT_TRUE(TrackGame::RunUntilPlay());
    ASSERT_NE(Chaser(), nullptr);
  }

  // The z span of the standing train now, or none while it is not placed.
  static std::optional<std::pair<float, float>> TrainSpan() {
    // Only R1 can carry the train, and a segment that is switched off does not count. The
    // collider's world bounds are read afresh on each call, since the span changes as the road
    // streams by.
    for (const ObjectRef& s : TrackGame::Track()->listShowTerrain)
      if (auto* info = s->getComponent<TerrainInformation>(); info->codeTerrain == "R1" && s->activeInHierarchy())
        for (const ObjectRef& d : info->listDisplays)
          if (auto* box = d->getComponentInChildren<engine::BoxCollider>()) {
            const auto b = box->bounds();
            return std::make_pair(b.min.z, b.max.z);
          }
    return std::nullopt;
  }
  // Waits until the train stands beside the hero with `ahead` units of it still to come.
  static bool WaitForTrainBeside(float ahead) {
    // The near end must have passed z = -1 while the far end is still beyond `ahead`. With the
    // train's 120 units, a span from -50 to 70 fits for 20 as well as for 40; one from -90 to 30
    // fits only for 20.
    return RunUntil(
        [&] {
          auto span = TrainSpan();
          return span && span->first < -1 && span->second > ahead;
        },
        60 * 30);
  }
  // A swipe into the train's side and the bounce back to the middle lane.
  static void Stumble() {
    HeroController* hero = TrackGame::Hero();
    hero->MoveRight(true);
    // The start of the bounce is awaited before its end, so that the second wait cannot take a
    // flag from before the swipe for the answer. Both waits also stop when play ends, because a
    // catch may cut the bounce short. Their results are dropped, so the caller has to check
    // statusGame.
    RunUntil([&] { return hero->mesStartBack || Modules::statusGame != StatusGame::play; }, 60);
    RunUntil([&] { return hero->doneBackHero || Modules::statusGame != StatusGame::play; }, 120);
  }

  std::optional<TrackData> data_;
};

TEST_F(ChaserScenario, AfterAResetHeWaitsBesideTheHeroThenRunsCloseBehindHim) {
  data_ = Road("");
  TrackGame::StartOn(*data_, 11);
  engine::Loop::runFrames(2, kFrame);
  ASSERT_EQ(Modules::statusGame, StatusGame::menu);
  PageMainGame* page = PageMainGame::Main();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(Chaser(), nullptr);
  EXPECT_EQ(page->createEnemyLeft.get(), &Chaser()->gameObject());
  EXPECT_EQ(Chaser()->transform().parent(), &Modules::containMainGame->transform());
  // The page's point is raised to the terrain's height here, but only x and z are compared, so his
  // height on the menu is left open.
  const glm::vec3 menuPoint = page->pointStartEnemyLeft + glm::vec3(0, Modules::pointHeroTerrain, 0);
  EXPECT_FLOAT_EQ(ChaserPos().x, menuPoint.x);
  EXPECT_FLOAT_EQ(ChaserPos().z, menuPoint.z);
  EXPECT_TRUE(Chaser()->aniEnemy->isPlaying(Chaser()->aniIdleStart->name()));
  EXPECT_EQ(CountChasers(), 1);

  ASSERT_TRUE(TrackGame::RunUntilPlay());
  engine::Loop::runFrames(30, kFrame);
  // distanceEnemy is 1 while he is close, 2 from the moment he begins to drop back, and 0 once he
  // has caught the hero.
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_TRUE(Chaser()->MeshShown());
  EXPECT_FLOAT_EQ(ChaserPos().z, Chaser()->pointZNear);
  EXPECT_NEAR(ChaserPos().x, Modules::mainCharacter->transform().position().x, 0.01f);
  EXPECT_TRUE(Chaser()->aniEnemy->isPlaying(Chaser()->aniRun->name()));

  // A new game brings a new chaser and the old one goes.
  PageMainGame::Main()->ResetGame();
  engine::Loop::runFrames(1, kFrame);
  EXPECT_EQ(CountChasers(), 1);
  EXPECT_FLOAT_EQ(ChaserPos().z, menuPoint.z);
}

TEST_F(ChaserScenario, HeDropsBackOutOfSightAfterTheCloseSpellAndWhistlesOnTheWay) {
  Start();
  const float nearZ = Chaser()->pointZNear, farZ = Chaser()->pointZFar;
  // Stops 0.2 seconds short of the close spell's end; the 0.3 seconds after that carry the run
  // about 0.1 seconds past it, which finds him still on his way back.
  engine::Loop::runSeconds(Modules::timeFarEnemy - 0.2f, kFrame);
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_FLOAT_EQ(ChaserPos().z, nearZ);
  engine::Loop::runSeconds(0.3f, kFrame);
  ASSERT_EQ(Modules::distanceEnemy, 2);
  EXPECT_TRUE(Chaser()->mesMoveNearFar);
  EXPECT_TRUE(Sounding(Modules::audioPoFar)) << "the far whistle";
  // Farther behind means a smaller z, so on the way back he lies below nearZ and ends at farZ.
  EXPECT_LT(ChaserPos().z, nearZ);
  EXPECT_TRUE(Chaser()->MeshShown()) << "hidden only once he is back there";
  ASSERT_TRUE(RunUntil([] { return !Chaser()->mesMoveNearFar; }, 60 * 5));
  EXPECT_FLOAT_EQ(ChaserPos().z, farZ);
  EXPECT_FALSE(Chaser()->MeshShown());
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(ChaserScenario, AStumbleBringsHimCloseAgainAndHeDropsBackAfterTheCloseSpell) {
  Start(R"({"barrier": "standingTrain", "lane": 1, "z": 0})");
  // He must be all the way back first: a stumble while distanceEnemy is still 1 would end the run
  // instead of calling him closer.
  ASSERT_TRUE(RunUntil([] { return Modules::distanceEnemy == 2 && !Chaser()->mesMoveNearFar; }, 60 * 8));
  ASSERT_TRUE(WaitForTrainBeside(20));
  Stumble();
  ASSERT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_TRUE(Chaser()->MeshShown()) << "shown at once";
  EXPECT_TRUE(Sounding(Modules::audioPoNear)) << "the near whistle";
  const float closing = ChaserPos().z;
  EXPECT_GT(closing, Chaser()->pointZFar);
  ASSERT_TRUE(RunUntil([] { return !Chaser()->mesMoveNearFar; }, 60 * 5));
  EXPECT_FLOAT_EQ(ChaserPos().z, Chaser()->pointZNear);
  // Counted from his arrival, a whole spell has gone by at the end of this, so he must at least
  // have turned back. The wait after it covers the way to the far point.
  engine::Loop::runSeconds(static_cast<float>(Modules::timeFarEnemy), kFrame);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  ASSERT_TRUE(RunUntil([] { return !Chaser()->mesMoveNearFar; }, 60 * 5));
  EXPECT_FLOAT_EQ(ChaserPos().z, Chaser()->pointZFar);
  EXPECT_FALSE(Chaser()->MeshShown());
}

TEST_F(ChaserScenario, ASecondStumbleWhileHeIsCloseEndsTheRunInHisHands) {
  Start(R"({"barrier": "standingTrain", "lane": 1, "z": 0})");
  ASSERT_TRUE(RunUntil([] { return Modules::distanceEnemy == 2 && !Chaser()->mesMoveNearFar; }, 60 * 8));
  // Both stumbles use the same train, so more of it has to be left than for a single one: 40 units
  // where the case above takes 20.
  ASSERT_TRUE(WaitForTrainBeside(40));
  Stumble();
  ASSERT_EQ(Modules::distanceEnemy, 1);
  // Half a second between the two, short enough that the close spell from the first stumble still
  // holds when the second one comes.
  engine::Loop::runFrames(30, kFrame);
  Stumble();
  ASSERT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(Modules::distanceEnemy, 0);
  EXPECT_EQ(TrackGame::Hero()->statusHero, StatusHero::fallC);
  EXPECT_FLOAT_EQ(ChaserPos().z, Chaser()->pointZNear) << "snapped close behind";
  engine::Loop::runFrames(2, kFrame);
  EXPECT_TRUE(Chaser()->overGame);
  EXPECT_TRUE(Chaser()->aniEnemy->isPlaying(Chaser()->aniAttack->name()));
  // He walks to the lane the hero was caught in and stays in his catch.
  engine::Loop::runFrames(60, kFrame);
  // oldPointBefore holds the lane the hero was in before the swipe, and that is where the catch
  // takes place.
  EXPECT_NEAR(ChaserPos().x, TrackGame::Hero()->oldPointBefore.x, 0.05f);
  EXPECT_FLOAT_EQ(ChaserPos().z, Chaser()->pointZNear);
  engine::Loop::runFrames(120, kFrame);
  EXPECT_FALSE(Chaser()->aniEnemy->isPlaying(Chaser()->aniRun->name())) << "he does not run off after the catch";
}

TEST_F(ChaserScenario, AfterARevivesHeStartsFarBackAndHidden) {
  Start(R"({"barrier": "standingTrain", "lane": 1, "z": 0})");
  // There is no wait for him to drop back here. The train has to come up within the opening close
  // spell, so that a single stumble is enough for the catch.
  ASSERT_TRUE(WaitForTrainBeside(10));
  Stumble();  // close already: caught at once
  ASSERT_EQ(Modules::statusGame, StatusGame::over);
  ASSERT_EQ(Modules::distanceEnemy, 0);
  // No frame runs between this call and the checks after it, so the call itself has to put him
  // back, hide him and empty stepHero.
  Modules::HandleRebornWin();
  ASSERT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_FLOAT_EQ(ChaserPos().z, Chaser()->pointZFar);
  EXPECT_FALSE(Chaser()->MeshShown());
  EXPECT_FALSE(Chaser()->overGame);
  EXPECT_TRUE(Chaser()->stepHero.empty());
  // A second later he is still far and hidden: a revive does not open with a close spell as a new
  // game does.
  engine::Loop::runFrames(60, kFrame);
  EXPECT_FLOAT_EQ(ChaserPos().z, Chaser()->pointZFar);
  EXPECT_FALSE(Chaser()->MeshShown());
  EXPECT_TRUE(Chaser()->aniEnemy->isPlaying(Chaser()->aniRun->name()));
}

TEST_F(ChaserScenario, HeFollowsTheHerosLaneChangeTenPhysicsStepsLate) {
  Start();
  HeroController* hero = TrackGame::Hero();
  // His own sideways distance from the hero, which he has to keep in every lane. The hero starts
  // in the middle lane at x = 0, so this is also the chaser's x before the swipe.
  const float offset = ChaserPos().x - hero->transform().position().x;
  hero->MoveLeft(true);
  // The hero is on his way at once; the chaser has not stirred ten steps on.
  int steps = 0;
  // Physics steps are counted, not frames, because the delay is measured in steps and a frame need
  // not run exactly one.
  while (steps < 9) {
    engine::Loop::runFrame(0.02f);
    steps += engine::Loop::stepsLastFrame();
  }
  EXPECT_LT(hero->transform().position().x, -1);
  EXPECT_NEAR(ChaserPos().x, offset, 0.01f);
  // Twelve steps take him past the tenth, with a little room to have visibly moved.
  while (steps < 12) {
    engine::Loop::runFrame(0.02f);
    steps += engine::Loop::stepsLastFrame();
  }
  EXPECT_LT(ChaserPos().x, offset - 0.05f) << "now he is on his way too";
  ASSERT_TRUE(RunUntil([&] { return hero->doneMoveLeftRight; }, 60));
  // The hero arrives first; these 40 frames let the chaser work off his delay and settle. The left
  // lane lies at x = -5, so he should end at -5 plus his offset.
  engine::Loop::runFrames(40, kFrame);
  EXPECT_NEAR(ChaserPos().x, -5 + offset, 0.01f) << "in the hero's new lane at his own distance";
  EXPECT_FLOAT_EQ(ChaserPos().z, Chaser()->pointZNear);
}

}  // namespace
