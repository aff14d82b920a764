// The hero's rays: the ground search below the middle lane, the ground-near
// test, the check for a roof overhead, and the pick-up of items he runs through.
#include <gtest/gtest.h>

#include <functional>

#include "HeroStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/physics/BoxCollider.h"
#include "game/state/Modules.h"
#include "game/track/BarrierInformation.h"
#include "game/track/BonusRoadDown.h"
#include "game/track/ItemInformation.h"
#include "game/track/MoveToMagnet.h"

namespace {

// Places floors, roofs and items around the hero and checks what his rays and his touch make of
// them. HeroGround starts a run; most tests then set him at a height and build boxes, whose
// position is their centre, so a top is the centre plus half the height. The ground search and the
// ground-near test are called directly, while the roof check runs on its own timer and needs game
// time to pass. PickUp lets trigger items scroll into him and looks at the item, the hero or the
// game state afterwards.
class HeroGround : public HeroStage {
 protected:
  void SetUp() override {
    HeroStage::SetUp();
    StartRun();
  }
};

TEST_F(HeroGround, GroundSearchLooksPastObstaclesToTheTrack) {
  heroObject->transform().setPosition({0, 12, 0});
  // The two crates have their tops at 4 and 1.5, both under the hero at 12. The search has to pass
  // them both to arrive at 0.
  Describe(Box("Crate", {0, 3, 0}, {3, 2, 3}));
  Describe(Box("Crate", {0, 1, 0}, {3, 1, 3}));
  EXPECT_FLOAT_EQ(hero->GetGroundNear(), 0) << "the track's top, below two obstacles";
  // Centred at 7 and 1 thick, so its top is 7.5. It is the highest of the three boxes, and the
  // search must stop there.
  Describe(Box("Platform", {0, 7, 0}, {3, 1, 3}))->neverDestroy = true;
  EXPECT_FLOAT_EQ(hero->GetGroundNear(), 7.5f) << "an obstacle that is never cleared counts as ground";
}

TEST_F(HeroGround, GroundSearchGivesUpAfterSixObstacles) {
  heroObject->transform().setPosition({0, 20, 0});
  // The centres run from 2.5 to 12.5 in steps of 2, so the six boxes lie one above the other, all
  // below the hero at 20.
  for (int i = 0; i < 6; ++i) Describe(Box("Stack", {0, 2.5f + 2.f * i, 0}, {3, 1, 3}));
  EXPECT_FLOAT_EQ(hero->GetGroundNear(), 0);
  engine::GameObject::find("Ground")->setActive(false);
  engine::GameObject* stack = engine::GameObject::find("Stack");
  // The boxes share one name, so they are switched off one at a time. The loop ends because find
  // stops returning a box that is inactive.
  while (stack) {
    stack->setActive(false);
    stack = engine::GameObject::find("Stack");
  }
  EXPECT_FLOAT_EQ(hero->GetGroundNear(), 0) << "nothing below at all";
}

struct Near {
  const char* name;
  std::function<void(HeroStage&)> below;  // what lies under him, 3 up in the air
  bool near;
};

class GroundNear : public HeroGround, public ::testing::WithParamInterface<Near> {};

TEST_P(GroundNear, CountsGroundWithinTheHeightAndDroppingFloorAsNone) {
  // Set before the case runs, so a case can still move him to another height.
  heroObject->transform().setPosition({0, 3, 0});
  GetParam().below(*this);
  // At y 3 the track is 4 below the start of the ray, so the ray begins 1 above his position, and
  // 4 is within 5.5. When the ray finds nothing at all, the expected answer is still true.
  EXPECT_EQ(hero->CheckNearGround(5.5f), GetParam().near) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Hero, GroundNear,
    ::testing::Values(
        Near{"track_4_below_the_ray", [](HeroStage&) {}, true},
        Near{"track_far_below",
             [](HeroStage& s) {
               // From y 5 the track is 6 below the start of the ray, just out of reach of 5.5.
               s.heroObject->transform().setPosition({0, 5, 0});
             },
             false},
        Near{"nothing_below", [](HeroStage&) { engine::GameObject::find("Ground")->setActive(false); }, true},
        Near{"bonus_floor_dropping",
             [](HeroStage& s) {
               // The top of this floor is at 2, only 1 below him, so it is the dropping that makes
               // the answer false and not the distance.
               s.Box("Floor", {0, 1.5f, 0}, {3, 1, 3})->addComponent<BonusRoadDown>()->startRunTrap = true;
             },
             false},
        Near{"bonus_floor_resting",
             [](HeroStage& s) {
               // From 9 the floor's top at 2 is farther away than 5.5, yet it counts: a resting
               // bonus floor is near ground even beyond the height.
               s.heroObject->transform().setPosition({0, 9, 0});
               s.Box("Floor", {0, 1.5f, 0}, {3, 1, 3})->addComponent<BonusRoadDown>();
             },
             true}),
    [](const auto& info) { return std::string(info.param.name); });

struct Overhead {
  const char* name;
  const char* roofLayer;  // none: open sky
  bool allowed;
};

class OverheadCheck : public HeroGround, public ::testing::WithParamInterface<Overhead> {};

TEST_P(OverheadCheck, AllowsTheHoverbikeOnlyUnderOpenSky) {
  // Starts at the opposite of the expected value, so a check that never ran would fail the test.
  Modules::allowUseHoverbike = !GetParam().allowed;
  if (GetParam().roofLayer) Box("Roof", {0, 8, 0}, {6, 1, 6}, GetParam().roofLayer);
  engine::Loop::runSeconds(0.55f, kFrame);  // the check repeats every 0.5 s
  EXPECT_EQ(Modules::allowUseHoverbike, GetParam().allowed) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Hero, OverheadCheck,
                         ::testing::Values(Overhead{"open_sky", nullptr, true},
                                           Overhead{"tunnel_roof", "KVR-Barrier", false},
                                           Overhead{"terrain_overhead", "KVR-Terrain", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroGround, ARoofOnTheDefaultLayerChangesNothing) {
  Box("Sign", {0, 8, 0}, {6, 1, 6}, "Default");
  // Both starting values are tried, since with one alone a check that wrote that same value would
  // go unnoticed.
  for (bool before : {true, false}) {
    Modules::allowUseHoverbike = before;
    engine::Loop::runSeconds(0.55f, kFrame);
    EXPECT_EQ(Modules::allowUseHoverbike, before);
  }
}

// Items the hero runs through.
class PickUp : public HeroGround {
 protected:
  engine::GameObject* Item(TypeItems type, float z = 3) {
    engine::GameObject* item = engine::GameObject::create("Item");
    item->transform().setPosition({0, 1, z});
    item->transform().setLocalScale({1, 1, 0.4f});
    // A trigger, so he runs through the item and does not bump into it.
    item->addComponent<engine::BoxCollider>()->setTrigger(true);
    auto* info = item->addComponent<ItemInformation>();
    info->typeItem = type;
    // The coin tests read this flag: it is cleared when the coin is taken and stays set when it is
    // not.
    info->startNow = true;
    item->addComponent<Scroll>();
    return item;
  }
};

TEST_F(PickUp, ACoinIsTakenAndHidden) {
  engine::GameObject* coin = Item(TypeItems::coin);
  Frames(20);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_FALSE(coin->getComponent<ItemInformation>()->startNow);
}

TEST_F(PickUp, ACoinThatTheMagnetPullsIsLeftToTheMagnet) {
  engine::GameObject* coin = Item(TypeItems::coin);
  // Without its Scroll the coin stays where the test puts it and does not drift past him.
  coin->getComponent<Scroll>()->setEnabled(false);
  // Pulled toward a magnet far ahead, and for this test still touchable.
  coin->addComponent<MoveToMagnet>()->myMagnet = engine::GameObject::create("FarMagnet");
  // Enabled after MoveToMagnet was added, so a switched-off box cannot be the reason the coin is
  // left alone.
  coin->getComponent<engine::BoxCollider>()->setEnabled(true);
  // So far away that two frames of pulling cannot take the coin out of his reach.
  engine::GameObject::find("FarMagnet")->transform().setPosition({0, 1, 500});
  coin->transform().setPosition({0, 1, 0});
  Frames(2);
  EXPECT_TRUE(coin->activeSelf()) << "not taken by the hero's touch";
  EXPECT_TRUE(coin->getComponent<ItemInformation>()->startNow);
}

TEST_F(PickUp, ATrampolineStaysWhereItIsAndTheRunGoesOn) {
  engine::GameObject* trampoline = Item(TypeItems::trampoline);
  Frames(20);
  EXPECT_TRUE(trampoline->activeSelf());
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PickUp, TunnelMarkersForbidAndAllowTheHoverbike) {
  Item(TypeItems::startTunner);
  // The two waits together last 20 frames, a third of a second. That is less than the 0.5 s rhythm
  // of the overhead check, which writes the same flag.
  Frames(10);
  EXPECT_FALSE(Modules::allowUseHoverbike);
  Item(TypeItems::endTunner);
  Frames(10);
  EXPECT_TRUE(Modules::allowUseHoverbike);
}

TEST_F(PickUp, ATokenOfTheChallengeIsRemembered) {
  auto* info = Item(TypeItems::challenge)->getComponent<ItemInformation>();
  info->valueText = "R";
  info->indexText = 2;
  Frames(20);
  EXPECT_EQ(hero->valueChallenge, "R");
  EXPECT_EQ(hero->indexChallenge, 2);
}

}  // namespace
