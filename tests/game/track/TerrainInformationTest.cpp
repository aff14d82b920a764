/*
 * Checks how a segment gathers its barriers and coins and puts them back for another use. GetStart
 * collects the displays, their local places and the stand-by objects from the containers; Restart
 * then hides the stand-bys, returns the displays to their stored places and sets them up, either
 * at once or a few steps per frame. Restart works on what GetStart gathered, so a change to the
 * object tree needs another GetStart.
 */
#include "game/track/TerrainInformation.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Loop.h"
#include "game/track/BarrierController.h"
#include "game/track/ItemInformation.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

// A segment with two barriers and twelve coins (two lines) on display, and
// stand-by objects the barriers give their place to.
class TerrainInformationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::play;
    segment = GameObject::create("Segment");
    info = segment->addComponent<TerrainInformation>();
    Transform* root = &segment->transform();
    info->containDisplays = GameObject::create("Displays", root);
    info->containInsteads = GameObject::create("Insteads", root);
    info->coinDisplays = GameObject::create("CoinDisplays", root);
    info->coinInsteads = GameObject::create("CoinInsteads", root);
    // Barrier and stand-by of the same index share one place: x is -5 for the first pair and 0 for
    // the second.
    for (int i = 0; i < 2; ++i) {
      GameObject* b = GameObject::create("Barrier", &info->containDisplays->transform());
      barriers.push_back(b->addComponent<BarrierController>());
      b->transform().setLocalPosition({5.f * i - 5, 0, 10});
      GameObject* instead = GameObject::create("Instead", &info->containInsteads->transform());
      instead->transform().setLocalPosition({5.f * i - 5, 0, 10});
      insteads.push_back(instead);
    }
    // Two lines of six coins, at z 0 to 10 in steps of 2. The Mesh child under a coin must not
    // count as a display of its own, which the total of 2 + 12 = 14 shows.
    for (int line = 0; line < 2; ++line) {
      GameObject* group = GameObject::create("Line", &info->coinDisplays->transform());
      for (int c = 0; c < 6; ++c) {
        GameObject* coin = GameObject::create("Coin", &group->transform());
        coin->transform().setLocalPosition({0, 1, 2.f * c});
        coin->addComponent<ItemInformation>();
        GameObject::create("Mesh", &coin->transform());
      }
    }
    // Has to come last, because it reads the children and their local positions as they are at
    // this moment.
    info->GetStart();
  }
  using Transform = engine::Transform;
  GameObject* segment = nullptr;
  TerrainInformation* info = nullptr;
  std::vector<BarrierController*> barriers;
  std::vector<GameObject*> insteads;
};

TEST_F(TerrainInformationTest, SetUpGathersDisplaysAndStandBysWithTheirPlaces) {
  EXPECT_EQ(info->listDisplays.size(), 14u);
  EXPECT_EQ(info->listInsteads.size(), 2u);
  ASSERT_EQ(info->listOriginPointDisplays.size(), 14u);
  EXPECT_EQ(info->listOriginPointDisplays[0], glm::vec3(-5, 0, 10));
  // Barriers come before coins in the list, so index 13 is the last coin of the second line, at z
  // = 2 * 5 = 10.
  EXPECT_EQ(info->listOriginPointDisplays[13], glm::vec3(0, 1, 10));
}

TEST_F(TerrainInformationTest, ExtraChildsCountAsDisplaysOrGiveTheirChildren) {
  GameObject* single = GameObject::create("Single", &segment->transform());
  single->addComponent<ItemInformation>();
  GameObject* holder = GameObject::create("Holder", &segment->transform());
  GameObject::create("A", &holder->transform());
  GameObject::create("B", &holder->transform());
  // An object with ItemInformation counts itself, one without it gives its children, and null is
  // skipped: 14 + 1 + 2 = 17. The second GetStart must also start its lists afresh, or the 14 from
  // the set-up would be counted twice.
  info->listObjectChilds = {single, holder, nullptr};
  info->GetStart();
  EXPECT_EQ(info->listDisplays.size(), 17u);
}

TEST_F(TerrainInformationTest, ImmediateResetPutsEverythingBackAndSetsItUp) {
  barriers[0]->transform().setLocalPosition({-5, 0, -50});
  insteads[1]->setActive(true);
  // With false the whole reset happens inside the call, so the checks need no frame in between.
  info->Restart(false);
  EXPECT_EQ(barriers[0]->transform().localPosition(), glm::vec3(-5, 0, 10));
  EXPECT_TRUE(barriers[0]->startNow);
  EXPECT_FALSE(insteads[1]->activeSelf());
}

TEST_F(TerrainInformationTest, SpreadResetHidesStandBysBeforeAnyDisplayIsSetUp) {
  // Two steps per frame make the order visible. Stand-bys go first, so the first frame is used up
  // by the two of them and no barrier has started yet.
  info->handelPerTime = 2;
  for (GameObject* s : insteads) s->setActive(true);
  info->Restart(true);
  EXPECT_TRUE(info->startReset);
  engine::Loop::runFrame(1.f / 60);  // two stand-bys hidden
  EXPECT_FALSE(insteads[0]->activeSelf());
  EXPECT_FALSE(insteads[1]->activeSelf());
  EXPECT_FALSE(barriers[0]->startNow);
  engine::Loop::runFrame(1.f / 60);  // the switch to phase 1, then the first barrier
  EXPECT_TRUE(barriers[0]->startNow);
  EXPECT_FALSE(barriers[1]->startNow);
  // Counts the two frames already run. The limit of 50 ends the loop if the reset does not finish;
  // 17 steps at two per frame round up to 9 frames.
  int frames = 2;
  while (info->startReset && frames < 50) {
    engine::Loop::runFrame(1.f / 60);
    ++frames;
  }
  // 2 + 1 + 14 steps at two per frame.
  EXPECT_EQ(frames, 9);
  EXPECT_TRUE(barriers[1]->startNow);
}

// Restart applies the level: the decor shows at 0 and 1 and is hidden at 2.
TEST_F(TerrainInformationTest, TwoSidedDecorFollowsTheEffectsLevel) {
  info->objectTwoSide = GameObject::create("Decor", &segment->transform());
  for (int level : {0, 1, 2}) {
    Modules::reducedEffect = level;
    info->Restart(false);
    EXPECT_EQ(info->objectTwoSide->activeSelf(), level != 2) << level;
  }
}

// The container pointers must lead into the copy's own tree after Instantiate. If they still led
// to the source, GetStart would also find 14 displays, but resetting one segment would move the
// objects of another; hence the parent check.
TEST_F(TerrainInformationTest, CopiedSegmentKeepsItsOwnObjects) {
  GameObject* copy = engine::Instantiate(*segment);
  auto* copyInfo = copy->getComponent<TerrainInformation>();
  copyInfo->GetStart();
  ASSERT_EQ(copyInfo->listDisplays.size(), 14u);
  EXPECT_TRUE(copyInfo->listDisplays[0]->transform().isChildOf(&copy->transform()));
}
