// The chaser on his own: a hero object standing still or moved by hand, a
// small chaser with one model part and short clips, the frame loop at one
// physics step per frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/EnemyController.h"
#include "tests/support/EngineTest.h"

namespace {

// A frame this long makes exactly one physics step, which the step counts in the tests rely on.
constexpr float kStep = 0.02f;

// The track moves the child named "Model", so that name must match the child made in Template. The
// time of the second key gives the clip its length.
EnemyClip Clip(const char* name, float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>(name);
  clip->position("Model", {{0, {0, 0, 0}}, {seconds, {0, 0.1f, 0}}});
  return clip;
}

class Chaser : public engine::testing::EngineTest {
 protected:
  // The hero is registered before the chaser is created, and the state turns to play only
  // afterwards, so a test finds the chaser as creation left him, in his idle.
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* heroObject = engine::GameObject::create("Hero");
    hero = heroObject->addComponent<HeroController>();
    hero->setEnabled(false);  // moved by hand here
    Modules::mainCharacter = heroObject;
    enemy = engine::Instantiate(*Template())->getComponent<EnemyController>();
    Modules::statusGame = StatusGame::play;
  }
  // The time scale belongs to the whole engine and one test sets it to 0, so it is put back here
  // even if a test ends early.
  void TearDown() override {
    engine::Time::setTimeScale(1);
    EngineTest::TearDown();
  }

  // Clips, player and points are filled in on the template, so the chaser made from it has them as
  // soon as he exists. That is why his idle can already play before the first frame. With the hero
  // at z 0, the near point lies 4 behind him and the far point 30.
  static engine::GameObject* Template() {
    engine::GameObject* t = engine::GameObject::createTemplate("Chaser");
    engine::GameObject::create("Model", &t->transform());
    auto* player = t->addComponent<engine::ClipPlayer>();
    auto* e = t->addComponent<EnemyController>();
    e->aniEnemy = player;
    e->aniRun = Clip("Run", 0.5f);
    e->aniJump = Clip("Jump", 0.4f);
    e->aniFall = Clip("Fall", 0.3f);
    e->aniStan = Clip("Stan", 0.6f);
    e->aniAttack = Clip("Attack", 0.8f);
    e->aniIdleStart = Clip("Idle", 2);
    e->pointX = 0;
    e->pointZNear = -4;
    e->pointZFar = -30;
    return t;
  }

  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Loop::runFrame(kStep);
  }
  glm::vec3 Pos() const { return enemy->transform().position(); }
  void MoveHero(glm::vec3 p) { hero->transform().setPosition(p); }
  // The player is asked by clip name, so the clip passed in must not be null.
  bool Playing(const EnemyClip& clip) const { return enemy->aniEnemy->isPlaying(clip->name()); }

  HeroController* hero = nullptr;
  EnemyController* enemy = nullptr;
};

TEST_F(Chaser, OnCreationHeStandsInHisMenuIdleAndIsTheCurrentChaser) {
  EXPECT_EQ(EnemyController::Current(), enemy);
  EXPECT_EQ(enemy->mesRunAniNow, StatusHero::idle);
  EXPECT_TRUE(Playing(enemy->aniIdleStart));
  EXPECT_EQ(enemy->aniEnemy->wrapMode("Idle"), engine::WrapMode::Loop);
  EXPECT_FLOAT_EQ(enemy->aniEnemy->speed("Idle"), enemy->numEditSpeed);
  engine::Destroy(&enemy->gameObject());
  // The check comes a frame after Destroy, when the current chaser must have been cleared and not
  // left pointing at a dead object.
  Steps(1);
  EXPECT_EQ(EnemyController::Current(), nullptr);
}

// Distance 1 places him at the near point, shown, and distance 2 at the far point, hidden. A first
// start places him too but leaves the run clip unplayed.
TEST_F(Chaser, ARestartPlacesHimNearOrFarAndRunsUnlessItIsTheFirst) {
  struct Case {
    int distance;
    bool firstStart;
    float z;
    bool shown;
    bool running;
  };
  for (const Case c :
       {Case{1, false, -4, true, true}, Case{2, false, -30, false, true}, Case{1, true, -4, true, false}}) {
    // Position, clip, both records and the end flag are all spoilt first, so a value that ReStart
    // fails to reset shows up in the checks.
    enemy->transform().setPosition({3, 7, 0});
    enemy->aniEnemy->stop();
    MoveHero({0, 2, 0});
    Modules::distanceEnemy = c.distance;
    enemy->stepHero.assign(3, glm::vec3(1));
    enemy->aniHero.assign(3, StatusHero::jump);
    enemy->overGame = true;
    enemy->ReStart(c.firstStart);
    // x comes from pointX, y from the hero's height and z from the chosen point, so (3, 7, 0)
    // becomes (0, 2, -4) in the near case.
    EXPECT_EQ(Pos(), glm::vec3(0, 2, c.z)) << c.distance << c.firstStart;
    EXPECT_EQ(enemy->pointNewEnemy, Pos());
    // This is the hero's place minus the chaser's: (0, 2, 0) less (0, 2, -4) gives (0, 0, 4).
    EXPECT_EQ(enemy->detalPoint, glm::vec3(0, 0, -c.z));
    EXPECT_EQ(enemy->MeshShown(), c.shown);
    EXPECT_EQ(Playing(enemy->aniRun), c.running);
    EXPECT_TRUE(enemy->stepHero.empty());
    EXPECT_TRUE(enemy->aniHero.empty());
    EXPECT_FALSE(enemy->overGame);
    EXPECT_EQ(enemy->myHero.get(), hero);
  }
}

// One place and one state are recorded per physics step, and the oldest pair is used once ten are
// held. Step 10 therefore copies step 1, and step 14 copies step 5. Only x and y are copied; z
// stays 4 behind the hero.
TEST_F(Chaser, HeCopiesTheHeroFromTheTenthStepAndKeepsHisOwnDistance) {
  enemy->ReStart(false);
  for (int step = 1; step <= 14; ++step) {
    MoveHero({static_cast<float>(step), 0.5f * step, 0});
    // A jump in step 2 alone must come out nine steps later, in step 11, together with the place
    // recorded in step 2.
    hero->statusHero = step == 2 ? StatusHero::jump : StatusHero::run;
    Steps(1);
    ASSERT_EQ(engine::Loop::stepsLastFrame(), 1);
    EXPECT_LE(static_cast<int>(enemy->stepHero.size()), enemy->timeDelayFollow);
    if (step < 10) {
      EXPECT_EQ(enemy->pointNewEnemy, glm::vec3(0, 0, -4)) << step;
    } else {
      const float copied = static_cast<float>(step - 9);
      EXPECT_EQ(enemy->pointNewEnemy, glm::vec3(copied, 0.5f * copied, -4)) << step;
    }
    if (step == 11) {
      EXPECT_EQ(enemy->mesRunAniNow, StatusHero::jump) << "the state recorded with that place";
      EXPECT_TRUE(Playing(enemy->aniJump));
    }
  }
  // Only the direction is checked, because he is steered towards the copied place and need not
  // have reached it.
  EXPECT_GT(Pos().x, 0) << "steered towards the copied place";
  EXPECT_FLOAT_EQ(Pos().z, -4);
}

// The hero stands at x -2.5, between lanes, so plain copying would aim there. The expected -5 can
// only come from oldPointBefore.
TEST_F(Chaser, OnceTheRunIsOverHeHeadsForTheHerosLastLane) {
  enemy->ReStart(false);
  hero->oldPointBefore = {-5, 0, 0};
  MoveHero({-2.5f, 0, 0});
  Modules::statusGame = StatusGame::over;
  Steps(enemy->timeDelayFollow);
  EXPECT_FLOAT_EQ(enemy->pointNewEnemy.x, -5);
}

// Both the moved hero and the changed distance would make a running chaser react: the first would
// be recorded, the second would start a move from near to far. The last case stays in play but
// stops time instead.
TEST_F(Chaser, WhileTheRunIsNotGoingHeNeitherRecordsNorMoves) {
  struct Case {
    StatusGame state;
    float timeScale;
  };
  for (const Case c :
       {Case{StatusGame::menu, 1}, Case{StatusGame::start, 1}, Case{StatusGame::pause, 1}, Case{StatusGame::play, 0}}) {
    Modules::statusGame = StatusGame::play;
    Modules::distanceEnemy = 1;
    enemy->ReStart(false);
    Modules::statusGame = c.state;
    engine::Time::setTimeScale(c.timeScale);
    Modules::distanceEnemy = 2;
    MoveHero({5, 3, 0});
    const glm::vec3 before = Pos();
    Steps(20);
    EXPECT_TRUE(enemy->stepHero.empty()) << static_cast<int>(c.state);
    EXPECT_EQ(Pos(), before);
    EXPECT_FALSE(enemy->mesMoveNearFar);
    // Time and the hero's height are put back so that the next case restarts from the same place.
    engine::Time::setTimeScale(1);
    MoveHero({0, 0, 0});
  }
}

TEST_F(Chaser, ClosingInShowsHimAtOnceAndDroppingBackHidesHimOnArrival) {
  Modules::distanceEnemy = 2;
  // Matches the current distance, so that the change to 1 further down is what starts the move.
  enemy->oldDistanceEnemy = 2;
  enemy->ReStart(false);
  ASSERT_FALSE(enemy->MeshShown());
  Modules::speedGame = 1;
  Modules::distanceEnemy = 1;
  Steps(1);
  EXPECT_TRUE(enemy->MeshShown());
  EXPECT_TRUE(enemy->mesMoveNearFar);
  EXPECT_FLOAT_EQ(enemy->speedMove, 15);
  // One step at 15 units per second covers 0.3, from -30 to -29.7.
  EXPECT_NEAR(Pos().z, -30 + 15 * kStep, 1e-4f);
  // The gap of 26 units takes under 2 s at that speed, and 200 steps last 4 s.
  Steps(200);
  EXPECT_FALSE(enemy->mesMoveNearFar);
  EXPECT_FLOAT_EQ(Pos().z, -4) << "stops on the near point";

  Modules::distanceEnemy = 2;
  // Long enough for the drop back to begin but not to end: he must stay visible while he is still
  // on his way.
  Steps(10);
  EXPECT_TRUE(enemy->mesMoveNearFar);
  EXPECT_LT(Pos().z, -4);
  EXPECT_TRUE(enemy->MeshShown());
  Steps(200);
  EXPECT_FLOAT_EQ(Pos().z, -30);
  EXPECT_FALSE(enemy->MeshShown());
}

// Distance 0 is neither near (1) nor far (2), so no move between the points starts and the
// remembered distance ends at 1. He is put at -12 by hand, and after 30 steps he is at -4, the
// near point.
TEST_F(Chaser, CaughtStartsNoMoveAndHeStaysWhereTheCatchPutHim) {
  enemy->ReStart(false);
  enemy->transform().setPosition({0, 0, -12});
  Modules::distanceEnemy = 0;
  enemy->SetNearFarPoint(false);
  Steps(30);
  EXPECT_FALSE(enemy->mesMoveNearFar);
  EXPECT_FLOAT_EQ(Pos().z, -4);
  EXPECT_EQ(enemy->oldDistanceEnemy, 1);
}

// fallC gives the attack clip, fallA and fallB the stun clip, whether the state is over or stop.
// With the hero still in his run state no last clip is chosen and the run clip goes on.
TEST_F(Chaser, TheEndOfARunPicksHisLastClipFromTheHerosFall) {
  struct Case {
    StatusGame state;
    StatusHero fall;
    const char* clip;  // none: nothing chosen
  };
  for (const Case c :
       {Case{StatusGame::over, StatusHero::fallC, "Attack"}, Case{StatusGame::over, StatusHero::fallB, "Stan"},
        Case{StatusGame::stop, StatusHero::fallA, "Stan"}, Case{StatusGame::over, StatusHero::run, nullptr}}) {
    // Play has to come back before ReStart, so each case begins running with the end flag cleared.
    Modules::statusGame = StatusGame::play;
    enemy->ReStart(false);
    hero->statusHero = c.fall;
    Modules::statusGame = c.state;
    Steps(1);
    EXPECT_EQ(enemy->overGame, c.clip != nullptr) << static_cast<int>(c.fall);
    if (c.clip) {
      EXPECT_TRUE(enemy->aniEnemy->isPlaying(c.clip)) << c.clip;
      EXPECT_EQ(enemy->mesRunAniNow, c.fall);
      EXPECT_EQ(enemy->aniEnemy->wrapMode(c.clip), engine::WrapMode::Once);
    } else {
      EXPECT_TRUE(Playing(enemy->aniRun));
    }
  }
}

TEST_F(Chaser, AFinishedJumpGoesBackToRunningButAFallHoldsItsLastPose) {
  enemy->ReStart(false);
  // With a delay of one record the hero's state reaches the chaser in the same step, so no
  // ten-step wait is needed.
  enemy->timeDelayFollow = 1;
  hero->statusHero = StatusHero::jump;
  Steps(1);
  ASSERT_TRUE(Playing(enemy->aniJump));
  Steps(30);  // 0.6 s, past the 0.4 s jump; the hero jumps still
  EXPECT_TRUE(Playing(enemy->aniJump)) << "played again while he is still up";
  hero->statusHero = StatusHero::run;
  Steps(2);
  EXPECT_TRUE(Playing(enemy->aniRun));
  hero->statusHero = StatusHero::fall;
  Steps(1);
  ASSERT_TRUE(Playing(enemy->aniFall));
  // The 0.3 s fall ends within these 0.6 s. Unlike the jump it is not started again, although the
  // hero's state is still fall.
  Steps(30);
  EXPECT_FALSE(enemy->aniEnemy->isPlaying());
}

// The speed is numEditSpeed times speedMore plus speedAdd, then limited by maxSpeed. 0.75 * 4 + 1
// gives 4 without a cap and 1.75 with one, while 0.75 * 1 + 0.5 = 1.25 stays below the cap.
TEST_F(Chaser, PlaybackSpeedIsCappedUnlessTheCapIsMinusOne) {
  struct Case {
    float speedMore, speedAdd, maxSpeed, expected;
  };
  enemy->numEditSpeed = 0.75f;
  for (const Case c :
       {Case{1, 0, -1, 0.75f}, Case{4, 1, -1, 4}, Case{4, 1, 1.75f, 1.75f}, Case{1, 0.5f, 1.75f, 1.25f}}) {
    enemy->CallAniNew(enemy->aniRun, StatusHero::run, true, c.speedMore, c.speedAdd, c.maxSpeed);
    EXPECT_FLOAT_EQ(enemy->aniEnemy->speed("Run"), c.expected) << c.speedMore << " " << c.maxSpeed;
  }
}

TEST_F(Chaser, MenuClipsReportTheirLengthAtTheirSpeedAndMissingPartsDoNothing) {
  // The result is playing time, not clip length: 2 s at half speed last 4 s.
  EXPECT_FLOAT_EQ(enemy->CallAniMenu(enemy->aniIdleStart, 0.5f), 4);
  EXPECT_TRUE(Playing(enemy->aniIdleStart));
  EXPECT_FLOAT_EQ(enemy->CallAniMenu(nullptr, 1), 0);
  enemy->aniJump = nullptr;
  enemy->CallAniNew(enemy->aniJump, StatusHero::jump, false, 1, 0, -1);
  // A missing clip must leave the recorded state alone, or he would count as jumping while nothing
  // plays.
  EXPECT_EQ(enemy->mesRunAniNow, StatusHero::idle);
  enemy->aniEnemy = nullptr;
  EXPECT_FLOAT_EQ(enemy->CallAniMenu(enemy->aniRun, 1), 0);
  enemy->ReStart(false);
  Modules::distanceEnemy = 2;
  hero->statusHero = StatusHero::fallC;
  Modules::statusGame = StatusGame::over;
  Steps(20);  // no player: nothing to play, the rest goes on
  EXPECT_TRUE(enemy->overGame);
  EXPECT_LT(Pos().z, -4) << "on his way back";
}

// The request to show him is ignored while useBonus is set, and it is not remembered: ShowMesh has
// to be called again afterwards.
TEST_F(Chaser, OnTheBonusRoadHisModelStaysHidden) {
  enemy->HideMesh();
  Modules::useBonus = true;
  enemy->ShowMesh();
  EXPECT_FALSE(enemy->MeshShown());
  Modules::useBonus = false;
  enemy->ShowMesh();
  EXPECT_TRUE(enemy->MeshShown());
}

TEST_F(Chaser, WithoutAHeroARestartAndTheFrameLoopPassHarmlessly) {
  // Two ways of having no hero are run through: one destroyed while registered, then a cleared
  // reference. The near point still gives z -4, as it needs no hero.
  engine::Destroy(Modules::mainCharacter.get());
  Steps(1);
  Modules::mainCharacter.reset();
  enemy->ReStart(false);
  Steps(20);
  EXPECT_TRUE(enemy->stepHero.empty());
  EXPECT_FLOAT_EQ(Pos().z, -4);
}

}  // namespace
