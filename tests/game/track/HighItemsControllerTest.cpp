/*
 * Drives the generator that lays coins and power-ups ahead of a flying hero. A test sets a flight
 * flag in Modules, and StepAndScroll then alternates one generator step with a scroll of one
 * spacing, which makes room for the next coin. What was laid is read from the pools themselves,
 * where an active object counts as laid and an inactive one as free.
 */
#include "game/track/HighItemsController.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Loop.h"
#include "game/track/ItemInformation.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

class HighItemsControllerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::play;
    GameObject* pool = GameObject::create("PoolOthers");
    // Registered before the pools are filled, because Make hangs its objects under this one.
    Modules::poolOthers = pool;
    g = pool->addComponent<HighItemsController>();
    for (int i = 0; i < 30; ++i) g->listCoins.emplace_back(Make(TypeItems::coin));
    for (TypeItems t : {TypeItems::magnet, TypeItems::sneaker, TypeItems::jetpack, TypeItems::hoverbike})
      g->listItems.emplace_back(Make(t));
  }
  void TearDown() override { EngineTest::TearDown(); }
  GameObject* Make(TypeItems type) {
    GameObject* o = GameObject::create("High", &Modules::poolOthers->transform());
    GameObject::create("Mesh", &o->transform());
    auto* item = o->addComponent<ItemInformation>();
    item->typeItem = type;
    item->heightItem = true;
    // Starts inactive, so it is free for the generator to take.
    o->setActive(false);
    return o;
  }
  // One physics step of the generator, then the world scrolls one spacing.
  void StepAndScroll() {
    engine::Loop::runFrame(0.02f);
    // Moves whatever is laid, coins and power-ups alike, towards the hero as a rolling track
    // would. Without it the last coin would stay where it was laid.
    for (auto* list : {&g->listCoins, &g->listItems})
      for (auto& o : *list)
        if (o->activeSelf()) o->transform().translate({0, 0, -g->distance});
  }
  std::vector<GameObject*> ShownItems() const {
    std::vector<GameObject*> out;
    for (auto& o : g->listItems)
      if (o->activeSelf()) out.push_back(o.get());
    return out;
  }
  HighItemsController* g = nullptr;
};

TEST_F(HighItemsControllerTest, IdleWhileTheHeroRunsOnTheGround) {
  engine::Loop::runFrames(5, 0.02f);
  for (auto& c : g->listCoins) EXPECT_FALSE(c->activeSelf());
  EXPECT_TRUE(g->lockAllItem);
}

TEST_F(HighItemsControllerTest, LaysASpacedLineInOneLaneAtFlightHeight) {
  Modules::useRocket = true;
  StepAndScroll();
  StepAndScroll();
  StepAndScroll();
  std::vector<glm::vec3> laid;
  for (auto& c : g->listCoins)
    if (c->activeSelf()) laid.push_back(c->transform().position());
  ASSERT_EQ(laid.size(), 3u);
  for (const glm::vec3& p : laid) {
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 27);
  }
  // A coin is laid at z 50 and scrolls 5 per call. After three calls the first has moved three
  // times, to 35, and the third once, to 45.
  EXPECT_FLOAT_EQ(laid[0].z, 35);
  EXPECT_FLOAT_EQ(laid[2].z, 45);
}

TEST_F(HighItemsControllerTest, TrampolineLaysTwoPowerUpsBesideTheLineAtItsEighthCoin) {
  Modules::useJumper = true;
  for (int run = 0; run < 3; ++run) {
    // Bounds both waiting loops, so a generator that lays nothing, or never clears its power-ups,
    // fails the test instead of hanging it.
    int guard = 0;
    while (ShownItems().empty() && guard++ < 100) StepAndScroll();
    ASSERT_EQ(g->runCoinLane, 8);
    std::vector<GameObject*> shown = ShownItems();
    ASSERT_EQ(shown.size(), 2u);
    std::set<float> lanes;
    for (GameObject* item : shown) lanes.insert(item->transform().position().x);
    // Two different x values mean two lanes. The check after this one takes indexLane * 5 as the x
    // of the coin line and makes sure neither power-up lies on it.
    EXPECT_EQ(lanes.size(), 2u);
    EXPECT_EQ(lanes.count(g->indexLane * 5.f), 0u);
    // Let them pass behind, then wait for the next run.
    while (!ShownItems().empty() && guard++ < 200) StepAndScroll();
  }
}

TEST_F(HighItemsControllerTest, FirstCoinOfARunLiesBetweenTheLanes) {
  Modules::useRocket = true;
  StepAndScroll();  // the first coin, in the middle lane
  g->indexLane = 0;
  // Lane 1 is at x 5 and lane 0 at x 0, so the first coin after the switch goes halfway, to 2.5,
  // and the following one to 0.
  g->oldLane = 1;  // just switched from the right lane
  StepAndScroll();
  EXPECT_FLOAT_EQ(g->listCoins[g->oldIndexCoins]->transform().position().x, 2.5f);
  StepAndScroll();
  EXPECT_FLOAT_EQ(g->listCoins[g->oldIndexCoins]->transform().position().x, 0);
}

// Clearing the flight flag is enough: the next step locks the generator, hides the coins and puts
// them back under its own object.
TEST_F(HighItemsControllerTest, LandingHidesEverythingLaid) {
  Modules::useCable = true;
  for (int i = 0; i < 5; ++i) StepAndScroll();
  EXPECT_FALSE(g->lockAllItem);
  Modules::useCable = false;
  engine::Loop::runFrame(0.02f);
  EXPECT_TRUE(g->lockAllItem);
  for (auto& c : g->listCoins) {
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(c->transform().parent(), &g->transform());
  }
}

TEST_F(HighItemsControllerTest, EmptyPoolsLayNothingAndNoEffectPlays) {
  // The power-up pool stays filled, which shows that power-ups depend on the coin line and not
  // just on their own pool.
  g->listCoins.clear();
  // Created before the count is taken, so it is part of both totals.
  GameObject* coin = GameObject::create("Coin");
  // Counts objects active together with their parents across the whole world, so an effect shown
  // anywhere would change the total.
  const auto activeObjects = [] {
    int n = 0;
    for (const auto& o : engine::World::current().objects()) n += o->activeInHierarchy() ? 1 : 0;
    return n;
  };
  const int activeBefore = activeObjects();
  Modules::useRocket = true;
  engine::Loop::runFrames(3, 0.02f);
  EXPECT_FALSE(g->lockAllItem) << "the generator runs while the hero flies";
  EXPECT_TRUE(ShownItems().empty()) << "no power-up without a line of coins";
  g->PlayEffectEatCoins({0, 0, 0});
  g->PlayEffectEatItems({0, 0, 0});
  g->PlayEffectCoin(coin);
  EXPECT_EQ(coin->transform().childCount(), 0u) << "no sparkle is attached to the coin";
  EXPECT_EQ(activeObjects(), activeBefore) << "nothing was laid and no effect was shown";
}
