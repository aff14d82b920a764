/*
 * Covers how coins are drawn in. A MagnetController under the hero searches at intervals and gives
 * a coin it accepts a MoveToMagnet, which carries the coin to its target, counts it on arrival and
 * puts it back hidden under its segment. Some tests add the mover by hand to check the flight
 * without a search. The sources in use depend on flags in Modules, which also holds the coin
 * count.
 */
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/physics/BoxCollider.h"
#include "game/track/ItemInformation.h"
#include "game/track/MagnetController.h"
#include "game/track/MoveToMagnet.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

class MagnetTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Modules::statusGame = StatusGame::play;
    hero = GameObject::create("Hero");
    hero->transform().setPosition({0, 3, 0});
    Modules::mainCharacter = hero;
    segment = GameObject::create("Segment");
  }
  void TearDown() override { EngineTest::TearDown(); }
  MagnetController* Source(TypeMagnet type) {
    // A child of the hero, so the search is centred on him.
    GameObject* o = GameObject::create("Source", &hero->transform());
    auto* m = o->addComponent<MagnetController>();
    m->typeMagnet = type;
    return m;
  }
  GameObject* Coin(glm::vec3 at, bool revealed = true) {
    GameObject* c = GameObject::create("Coin", &segment->transform());
    c->transform().setPosition(at);
    // Marked as set up by hand, since CallStart is not run here; the state of the mesh child then
    // decides whether the coin counts as revealed.
    c->addComponent<ItemInformation>()->startNow = true;
    c->addComponent<engine::BoxCollider>(glm::vec3(1), glm::vec3(0), true);
    GameObject::create("Mesh", &c->transform())->setActive(revealed);
    return c;
  }
  // The mover exists only during the pull, so its presence is the test for one.
  static bool Pulled(const GameObject* coin) { return coin->getComponent<MoveToMagnet>() != nullptr; }
  GameObject* hero = nullptr;
  GameObject* segment = nullptr;
};

TEST_F(MagnetTest, MagnetPullsRevealedCoinsInAndCountsThem) {
  Source(TypeMagnet::magnet);
  GameObject* near = Coin({4, 1, 6});
  GameObject* hidden = Coin({-4, 1, 6}, false);
  GameObject* far = Coin({0, 1, 20});
  // Eight frames last 0.16 s, longer than the 0.1 s between searches.
  engine::Loop::runFrames(8, 0.02f);
  ASSERT_TRUE(Pulled(near));
  EXPECT_FALSE(Pulled(hidden));
  EXPECT_FALSE(Pulled(far));
  // Taken off its segment for the flight, with its collider off. Both are restored once it is
  // collected, and startNow is cleared so the coin has to be set up again.
  EXPECT_EQ(near->transform().parent(), nullptr);
  EXPECT_FALSE(near->getComponent<engine::BoxCollider>()->isEnabled());
  engine::Loop::runFrames(120, 0.02f);  // 7.5 units at 0.1 per step
  EXPECT_EQ(Modules::coinPlayer, 1);
  EXPECT_FALSE(near->activeSelf());
  EXPECT_FALSE(Pulled(near));
  EXPECT_EQ(near->transform().parent(), &segment->transform());
  EXPECT_TRUE(near->getComponent<engine::BoxCollider>()->isEnabled());
  EXPECT_FALSE(near->getComponent<ItemInformation>()->startNow);
}

// A changed oldTime marks a search. Fifty steps last one second, so ten searches are the limit,
// and nine allow for where the first interval falls.
TEST_F(MagnetTest, SearchesAtMostTenTimesASecond) {
  MagnetController* m = Source(TypeMagnet::magnet);
  int searches = 0;
  float last = m->oldTime;
  for (int step = 0; step < 50; ++step) {
    engine::Loop::runFrame(0.02f);
    if (m->oldTime != last) ++searches;
    last = m->oldTime;
  }
  EXPECT_GE(searches, 9);
  EXPECT_LE(searches, 10);
}

TEST_F(MagnetTest, SneakersSweepOnlyJumpedCoinsInTheHerosLane) {
  Source(TypeMagnet::sneaker);
  struct Case {
    // The first coin is accepted at the edge of the lane, 0.5 from its middle. The others fail one
    // rule each: 0.6 is too far aside, z 2 is ahead of the hero, and y 4 is above his height of 3.
    glm::vec3 at;
    bool pulled;
  } cases[] = {{{0.5f, 1, -1}, true}, {{0.6f, 1, -1}, false}, {{0, 1, 2}, false}, {{0, 4, -1}, false}};
  std::vector<GameObject*> coins;
  for (const Case& c : cases) coins.push_back(Coin(c.at));
  engine::Loop::runFrames(8, 0.02f);
  for (std::size_t i = 0; i < coins.size(); ++i) EXPECT_EQ(Pulled(coins[i]), cases[i].pulled) << i;
}

TEST_F(MagnetTest, OnlyTheMagnetWorksWhileItIsOn) {
  Modules::useMagnet = true;
  Source(TypeMagnet::sneaker);
  Source(TypeMagnet::hoverboard);
  GameObject* coin = Coin({0, 1, -1});
  // Long enough for more than one search, so the coin is left alone because of useMagnet and not
  // because no search was due.
  engine::Loop::runFrames(12, 0.02f);
  EXPECT_FALSE(Pulled(coin));
  Modules::useMagnet = false;
  Modules::usePower = true;  // the sneakers now take it, not the board
  engine::Loop::runFrames(6, 0.02f);
  ASSERT_TRUE(Pulled(coin));
  EXPECT_EQ(coin->getComponent<MoveToMagnet>()->myMagnet.get(), hero);
}

TEST_F(MagnetTest, CoinWithinReachOfItsTargetIsCollectedAtTheNextStep) {
  // The coin is 0.05 from the hero, less than the 0.1 moved in a step, so it arrives at once.
  GameObject* coin = Coin({0, 3.05f, 0});
  auto* mover = coin->addComponent<MoveToMagnet>();
  mover->myMagnet = hero;
  engine::Loop::runFrame(0.02f);
  EXPECT_EQ(Modules::coinPlayer, 1);
  EXPECT_FALSE(coin->activeSelf());
}

TEST_F(MagnetTest, LostTargetOrGameOverPutsTheCoinBackUncounted) {
  for (bool over : {false, true}) {
    GameObject* target = GameObject::create("Target");
    GameObject* coin = Coin({0, 1, 8});
    auto* mover = coin->addComponent<MoveToMagnet>();
    mover->myMagnet = target;
    // Lets the pull begin while the target exists. The coin is about 8 units away and cannot
    // arrive in the few steps run, so a count of 0 means it was put back and not collected.
    engine::Loop::runFrame(0.02f);
    if (over)
      Modules::statusGame = StatusGame::over;
    else
      engine::Destroy(target);
    engine::Loop::runFrames(2, 0.02f);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->transform().parent(), &segment->transform());
    // The game-over case changes the state, so it is put back to play at the end of each pass.
    Modules::statusGame = StatusGame::play;
  }
}
