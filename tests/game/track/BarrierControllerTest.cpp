/*
 * Checks when a barrier appears, moves, sounds its horn and hides, all relative to a track along
 * z. CallStart decides on appearance from the game state, the tutorial flag, the distance and a
 * percentage roll, and sets startNow; the frame loop then does the moving and hiding. A test must
 * therefore set the shared Modules values and the barrier's own fields before CallStart, and run
 * frames after it.
 */
#include "game/track/BarrierController.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "game/track/ItemInformation.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

class BarrierControllerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The tutorial flag is "YES" by default and hides the barriers, so it has to be off for the
    // other tests to see any.
    Modules::gameGuide = "NO";
    hero = GameObject::create("Hero");
    Modules::mainCharacter = hero;
  }
  void TearDown() override { EngineTest::TearDown(); }
  BarrierController* Barrier(glm::vec3 at, float length) {
    GameObject* o = GameObject::create("Barrier");
    o->transform().setPosition(at);
    auto* b = o->addComponent<BarrierController>();
    b->lengthBarrier = length;
    return b;
  }
  GameObject* hero = nullptr;
};

TEST_F(BarrierControllerTest, AppearanceByStateSafeZoneAndFlight) {
  // In the menu, the start and the fly-in a barrier shows only if its near end is beyond 30:
  // exactly 30 is hidden, 30.01 is shown. In play there is no such limit. The bonus effect needs
  // useBonus, pause and over show nothing, and in rocket flight a length of 3 is hidden while 3.5
  // is shown.
  struct Case {
    StatusGame state;
    bool useBonus, useRocket;
    float nearEnd, length;
    bool shown;
  } cases[] = {
      {StatusGame::menu, false, false, 30, 2, false},       {StatusGame::menu, false, false, 30.01f, 2, true},
      {StatusGame::start, false, false, 10, 2, false},      {StatusGame::flyScene, false, false, 31, 2, true},
      {StatusGame::play, false, false, 5, 2, true},         {StatusGame::bonusEffect, true, false, 5, 2, true},
      {StatusGame::bonusEffect, false, false, 5, 2, false}, {StatusGame::pause, false, false, 90, 2, false},
      {StatusGame::over, false, false, 90, 2, false},       {StatusGame::play, false, true, 50, 3, false},
      {StatusGame::play, false, true, 50, 3.5f, true},
  };
  for (const Case& c : cases) {
    Modules::statusGame = c.state;
    Modules::useBonus = c.useBonus;
    Modules::useRocket = c.useRocket;
    // The position is the barrier's middle, so half the length is added to place the near end:
    // near end 30 with length 2 puts it at z = 31.
    BarrierController* b = Barrier({0, 0, c.nearEnd + 0.5f * c.length}, c.length);
    b->CallStart();
    EXPECT_EQ(b->gameObject().activeSelf(), c.shown) << int(c.state) << " near " << c.nearEnd;
    EXPECT_EQ(b->startNow, c.shown);
  }
}

TEST_F(BarrierControllerTest, TutorialHidesEveryBarrier) {
  Modules::gameGuide = "YES";
  Modules::statusGame = StatusGame::play;
  BarrierController* b = Barrier({0, 0, 60}, 2);
  b->CallStart();
  EXPECT_FALSE(b->gameObject().activeSelf());
}

TEST_F(BarrierControllerTest, FailedRollShowsTheAlternativeOrLeavesThePlaceEmpty) {
  Modules::statusGame = StatusGame::play;
  BarrierController* b = Barrier({0, 0, 60}, 2);
  // At 0 percent the roll can never succeed, which makes the outcome certain although it is drawn
  // by chance.
  b->percentShow = 0;
  GameObject* other = GameObject::create("Other");
  other->setActive(false);
  other->transform().setPosition({0, 0, 60});
  auto* otherBarrier = other->addComponent<BarrierController>();
  b->objectOther = other;
  b->CallStart();
  EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_TRUE(other->activeSelf());
  EXPECT_TRUE(otherBarrier->startNow);

  BarrierController* lone = Barrier({0, 0, 60}, 2);
  lone->percentShow = 0;
  lone->CallStart();
  EXPECT_FALSE(lone->gameObject().activeSelf());
}

// Here the alternative is a plain group without a barrier of its own. Activating the group alone
// would not be enough, as its coins are inactive too; each has to be shown and started.
TEST_F(BarrierControllerTest, AlternativeGroupShowsAndSetsUpItsItems) {
  Modules::statusGame = StatusGame::play;
  BarrierController* b = Barrier({0, 0, 60}, 2);
  b->percentShow = 0;
  GameObject* group = GameObject::create("Coins");
  group->setActive(false);
  std::vector<ItemInformation*> coins;
  for (int i = 0; i < 3; ++i) {
    GameObject* c = GameObject::create("Coin", &group->transform());
    c->transform().setPosition({0, 1, 60.f + i});
    c->setActive(false);
    coins.push_back(c->addComponent<ItemInformation>());
  }
  b->objectOther = group;
  b->CallStart();
  for (ItemInformation* c : coins) {
    EXPECT_TRUE(c->gameObject().activeSelf());
    EXPECT_TRUE(c->startNow);
  }
}

TEST_F(BarrierControllerTest, MovingBarrierStartsAtItsRangeAndClosesFaster) {
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 1;
  // With length 10 the near end is 5 before the middle, so it lies at 100.02, just outside the
  // range of 100. Moved to z = 105 it is exactly at 100 and starts, covering 0.5 per step at game
  // speed 1: 104.5, then 104.
  BarrierController* b = Barrier({0, 0, 100.02f + 5}, 10);
  b->speedMove = -0.5f;
  b->CallStart();
  engine::Loop::runFrame(0.02f);
  EXPECT_FLOAT_EQ(b->transform().position().z, 105.02f);  // near end 100.02: not yet
  b->transform().setPosition({0, 0, 105});
  engine::Loop::runFrame(0.02f);
  EXPECT_FLOAT_EQ(b->transform().position().z, 104.5f);
  engine::Loop::runFrame(0.02f);
  EXPECT_FLOAT_EQ(b->transform().position().z, 104.f);
}

TEST_F(BarrierControllerTest, HidesOnceFarBehind) {
  Modules::statusGame = StatusGame::play;
  struct Case {
    float length, farMoreHide, nearEnd;
    // The far end must be at least 10 behind, plus farMoreHide. Length 10 with its near end at -20
    // ends at -10 and hides; an extra 5 moves that limit to a near end of -25.
    bool hidden;
  } cases[] = {{10, 0, -20, true}, {10, 0, -19.9f, false}, {10, 5, -20, false}, {10, 5, -25, true}, {2, 0, -12, true}};
  for (const Case& c : cases) {
    BarrierController* b = Barrier({0, 0, c.nearEnd + 0.5f * c.length}, c.length);
    b->farMoreHide = c.farMoreHide;
    b->CallStart();
    engine::Loop::runFrame(0.02f);
    EXPECT_EQ(!b->gameObject().activeSelf(), c.hidden) << c.length << " " << c.nearEnd;
  }
}

// The horn is tested when the barrier reaches z = 70, here after two steps of 1 from 72. The hero
// must be less than 5 to the side: 4.9 turns the lights on, 5 does not. statusPlay is set in both
// cases, so it marks the test as done and not the horn as sounded.
TEST_F(BarrierControllerTest, HornIsTestedOncePerAppearance) {
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 1;
  struct Case {
    float heroX;
    bool lightsOn;
  } cases[] = {{0, true}, {4.9f, true}, {5, false}, {10, false}};
  for (const Case& c : cases) {
    hero->transform().setPosition({c.heroX, 0, 0});
    BarrierController* b = Barrier({0, 0, 72}, 6);
    b->speedMove = -1;
    GameObject* lights = GameObject::create("Lights", &b->transform());
    b->listLights = lights;
    b->CallStart();
    EXPECT_FALSE(lights->activeSelf());
    engine::Loop::runFrame(0.02f);  // 71: still beyond the horn distance
    EXPECT_FALSE(b->statusPlay);
    engine::Loop::runFrame(0.02f);  // 70
    EXPECT_TRUE(b->statusPlay);
    EXPECT_EQ(lights->activeSelf(), c.lightsOn) << c.heroX;
    // Moving into the lane later does not sound it any more.
    hero->transform().setPosition({0, 0, 0});
    engine::Loop::runFrame(0.02f);
    EXPECT_EQ(lights->activeSelf(), c.lightsOn);
    // Hidden so that this barrier takes no part in the frames of the next case.
    b->gameObject().setActive(false);
  }
}

TEST_F(BarrierControllerTest, ResetStopsTheBarrier) {
  Modules::statusGame = StatusGame::play;
  BarrierController* b = Barrier({0, 0, 50}, 2);
  // At this distance the barrier would already move, to 49 after one frame, so an unchanged 50
  // shows that the reset stopped it.
  b->speedMove = -1;
  b->CallStart();
  b->ResetBarrier();
  engine::Loop::runFrame(0.02f);
  EXPECT_FLOAT_EQ(b->transform().position().z, 50);
}
