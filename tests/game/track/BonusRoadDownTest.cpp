/*
 * Checks a road piece that gives way under the hero: it dips, rises back, waits a moment and then
 * drops. A touch starts the sequence, if the roll allows it, and the frame loop carries it on. The
 * trap sits on a child but moves the piece above it through parentTran, so heights are read from
 * the piece.
 */
#include "game/track/BonusRoadDown.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Loop.h"
#include "game/state/GameLayers.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

class BonusRoadDownTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DefineGameLayers();
    // The piece is copied from a template as a road tile would be. The copy's parentTran must lead
    // to the copy's own root, or a touch would move the template.
    GameObject* tile = GameObject::createTemplate("Tile");
    GameObject* top = GameObject::create("Top", &tile->transform());
    auto* down = top->addComponent<BonusRoadDown>();
    down->parentTran = &tile->transform();
    piece = engine::Instantiate(*tile);
    piece->transform().setPosition({0, 0, 20});
    trap = piece->transform().child(0)->gameObject().getComponent<BonusRoadDown>();
    hero = GameObject::create("HeroBox");
    hero->setLayer(8);
  }
  // Calls the handler directly, so no bodies or physics step are needed.
  void Touch(GameObject* by) {
    engine::Collision c;
    c.gameObject = by;
    trap->collisionBegin(c);
  }
  float Height() const { return piece->transform().position().y; }
  GameObject* piece = nullptr;
  GameObject* hero = nullptr;
  BonusRoadDown* trap = nullptr;
};

TEST_F(BonusRoadDownTest, CopyMovesItsOwnPiece) { EXPECT_EQ(trap->parentTran.get(), &piece->transform()); }

TEST_F(BonusRoadDownTest, DipRiseWaitThenDrop) {
  Touch(hero);
  ASSERT_TRUE(trap->startRunStart);
  float lowest = 0;
  // The limit of 40 frames ends the loop even if the trap never finishes its rise.
  for (int i = 0; i < 40 && (trap->startRunStart || trap->startRunEnd); ++i) {
    engine::Loop::runFrame(1.f / 60);
    lowest = std::min(lowest, Height());
  }
  EXPECT_NEAR(lowest, -3.2f, 0.3f);
  EXPECT_NEAR(Height(), 0, 0.15f);  // back at its height, within a frame's step
  EXPECT_FALSE(trap->GetStatusTrap());
  // The drop starts between 0.1 and 0.5 s later.
  engine::Loop::runSeconds(0.09f);
  EXPECT_FALSE(trap->GetStatusTrap());
  // Together with the 0.09 s above this makes 0.54 s, just past the longest wait of 0.5 s.
  engine::Loop::runSeconds(0.45f);
  EXPECT_TRUE(trap->GetStatusTrap());
  engine::Loop::runSeconds(2.1f);
  EXPECT_FALSE(trap->GetStatusTrap());
  EXPECT_NEAR(Height(), -140, 2);
}

TEST_F(BonusRoadDownTest, OnlyTheHeroTriggersAndOnlyByChance) {
  // This box keeps its default layer, while the hero's box was put on layer 8.
  GameObject* other = GameObject::create("Box");
  Touch(other);
  EXPECT_FALSE(trap->statusRun);
  trap->percentPlay = 0;
  for (int i = 0; i < 20; ++i) Touch(hero);
  engine::Loop::runFrames(30, 1.f / 60);
  EXPECT_FALSE(trap->statusRun);
  EXPECT_FLOAT_EQ(Height(), 0);
}

TEST_F(BonusRoadDownTest, ShowingAgainResetsAPieceThatDropped) {
  Touch(hero);
  // Long enough for dip, wait and drop together. Hiding and showing the piece must then restore
  // its height and clear statusRun, or it could not be triggered again.
  engine::Loop::runSeconds(3.5f);
  ASSERT_LT(Height(), -100);
  piece->setActive(false);
  piece->setActive(true);
  EXPECT_FALSE(trap->statusRun);
  EXPECT_FLOAT_EQ(Height(), 0);
  Touch(hero);
  EXPECT_TRUE(trap->statusRun);
}
