// What the hero's side of a revive does: the track around him is cleared of
// what he would run straight into again, and his carried power-up models go;
// and where no save-me offer can be made, the crash ends the run.
#include <gtest/gtest.h>

#include "HeroStage.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/hero/ClearAround.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/ItemInformation.h"

namespace {

// Builds the two kinds of object the clearing has to tell apart: items, which carry their kind on
// the collider's own object, and barriers, whose collider sits on a child.
class Revive : public HeroStage {
 protected:
  // The kind alone decides the item's fate in these tests; box, trigger and layer are the same for
  // all items.
  engine::GameObject* Item(const char* name, float z, TypeItems kind) {
    engine::GameObject* o = Box(name, {0, 1, z}, {1, 1, 1}, "Default");
    o->getComponent<engine::BoxCollider>()->setTrigger(true);
    o->addComponent<ItemInformation>()->typeItem = kind;
    return o;
  }
  // An obstacle whose collider is a child of the whole it belongs to.
  engine::GameObject* Barrier(const char* name, float z) {
    engine::GameObject* whole = engine::GameObject::create(name);
    // Set by hand so that the test can see the clearing turn it off again.
    whole->addComponent<BarrierController>()->startNow = true;
    engine::GameObject* part = Box("Part", {0, 1, z}, {3, 2, 1});
    part->transform().setParent(&whole->transform(), true);
    // The collider belongs to the part, but the tests look at the whole. This link leads from the
    // one to the other.
    Describe(part)->parentBarrier = whole;
    return whole;
  }
};

TEST_F(Revive, ClearsBarriersAndItemsNearbyButKeepsWallsGatesAndTunnelMarkers) {
  engine::GameObject* near = Barrier("Near", 20);
  engine::GameObject* far = Barrier("Far", 120);
  engine::GameObject* wall = Box("Wall", {8, 2, 10}, {1, 4, 60});
  Describe(wall)->neverDestroy = true;
  engine::GameObject* coin = Item("Coin", 10, TypeItems::coin);
  engine::GameObject* magnet = Item("Magnet", 30, TypeItems::magnet);
  engine::GameObject* gate = Item("Gate", 15, TypeItems::nextGate);
  engine::GameObject* tunnelIn = Item("TunnelIn", 25, TypeItems::startTunner);
  engine::GameObject* tunnelOut = Item("TunnelOut", 35, TypeItems::endTunner);

  // The reach passed is 78. Far, at 120, lies beyond it, while everything else is centred at z 35
  // or nearer, so the wall, the gate and the tunnel markers stay because of what they are and not
  // because of distance.
  ClearAround::Around({0, 1, 0}, 100 * 0.78f);
  EXPECT_FALSE(near->activeSelf());
  EXPECT_FALSE(near->getComponent<BarrierController>()->startNow) << "reset, to start again when placed";
  EXPECT_TRUE(far->activeSelf());
  EXPECT_TRUE(wall->activeSelf());
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_FALSE(magnet->activeSelf());
  EXPECT_TRUE(gate->activeSelf());
  EXPECT_TRUE(tunnelIn->activeSelf());
  EXPECT_TRUE(tunnelOut->activeSelf());
}

TEST_F(Revive, TheHeroPutsDownWhatHeCarriedAndTheMultiplierBonusEnds) {
  for (const char* model : {"Skis", "Magnet", "ShoeLeft", "ShoeRight", "Rocket", "Parasol", "Cable"})
    engine::GameObject::create(model, &heroObject->transform());
  Modules::textXPointPlay = engine::GameObject::create("textXPointPlay")->addComponent<engine::Text>();
  Modules::useXPoint = true;
  Modules::xPointPlayer = 5;
  // The bonus part of the multiplier: 5 less 2 leaves the 3 expected below.
  Modules::numberXpoint = 2;
  // Taken after the seven models are attached, so a count lower by exactly 7 also shows that the
  // hero's other children stay.
  const std::size_t before = heroObject->transform().childCount();
  hero->ResetItemUse();
  // The children are counted only after a frame, so that a removal waiting for the frame to end is
  // seen too.
  Frames(1);
  EXPECT_EQ(heroObject->transform().childCount(), before - 7);
  EXPECT_EQ(Modules::xPointPlayer, 3);
  EXPECT_EQ(Modules::textXPointPlay->text, "x3");
}

TEST_F(Revive, WithoutASaveMeDialogACrashEndsTheRunAfterTheFall) {
  StartRun();
  // The coins of this run. They join the total, here 0, only when the run ends, which is why the
  // total is read once before the fall is over and once after.
  Modules::coinPlayer = 5;
  hero->ColliderWithBarrier(TypeFalling::front);
  EXPECT_EQ(Modules::totalCoin, 0) << "he is still falling";
  ASSERT_TRUE(RunUntil([] { return Modules::showScorePlay; }, 90));
  EXPECT_EQ(Modules::totalCoin, 5);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

}  // namespace
