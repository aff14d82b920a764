/*
 * Runs the bend controller through the frame loop and checks what it leaves in the bend of the
 * global render settings. A test makes its controller with known bounds, sets the game speed where
 * the size of a step matters, runs frames and reads the shared bend back. Covered are the
 * switched-off case, the drift between bounds, the freeze on pause and the wait at a bound.
 */
#include "game/track/CurvedController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

class CurvedControllerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Modules::statusGame = StatusGame::play;
  }
  void TearDown() override { EngineTest::TearDown(); }
  CurvedController* Make() {
    GameObject* o = GameObject::create("Curved");
    auto* c = o->addComponent<CurvedController>();
    c->minXBend = -2, c->maxXBend = 2, c->minYBend = -1, c->maxYBend = 0;
    c->minXBias = 0, c->maxXBias = 10, c->minYBias = 0, c->maxYBias = 10;
    return c;
  }
  engine::CurvedWorld& bend = engine::RenderSettings::global().bend;
};

TEST_F(CurvedControllerTest, SwitchedOffAtCreationNoBendIsApplied) {
  // Must be cleared before Make: the object is already inactive when Make returns, before a frame
  // has run.
  Modules::curvedWorld = 0;
  CurvedController* c = Make();
  EXPECT_FALSE(c->gameObject().activeSelf());
  engine::Loop::runFrames(100, 0.02f);
  EXPECT_FALSE(bend.enabled);
  EXPECT_FLOAT_EQ(bend.xBend, 0);
  EXPECT_FLOAT_EQ(bend.yBias, 0);
}

TEST_F(CurvedControllerTest, ValuesWanderWithinTheirBoundsOnlyInPlay) {
  CurvedController* c = Make();
  EXPECT_TRUE(bend.enabled);
  Modules::speedGame = 50;  // big steps reach the bounds quickly
  bool sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    engine::Loop::runFrame(0.02f);
    // Asserts, so that the first value out of bounds ends the test instead of failing again in the
    // remaining frames.
    ASSERT_GE(bend.xBend, -2);
    ASSERT_LE(bend.xBend, 2);
    ASSERT_LE(bend.yBend, 0);
    ASSERT_GE(bend.yBend, -1);
    // Exact equality works because clamping puts the value on the bound itself.
    sawMax |= bend.xBend == 2;
  }
  EXPECT_TRUE(sawMax);
  Modules::statusGame = StatusGame::pause;
  const float x = bend.xBend;
  engine::Loop::runFrames(50, 0.02f);
  EXPECT_FLOAT_EQ(bend.xBend, x);
  c->gameObject().setActive(false);
  EXPECT_FALSE(bend.enabled);
}

TEST_F(CurvedControllerTest, AtItsBoundAValueWaitsOneStepThenDrawsANewRate) {
  CurvedController* c = Make();
  // Equal ends leave 0.5 as the rate to draw, so a step at speed 1 adds 0.5 whatever the frame
  // length.
  c->speedXBend = {0.5f, 0.5f};
  Modules::speedGame = 1;
  bend.xBend = 1.8f;
  engine::Loop::runFrame(0.02f);  // rate drawn, nothing moves
  EXPECT_FLOAT_EQ(bend.xBend, 1.8f);
  engine::Loop::runFrame(0.02f);  // 2.3 clamps to 2 and the drift ends
  EXPECT_FLOAT_EQ(bend.xBend, 2);
  EXPECT_FALSE(c->mesRunXBend);
  engine::Loop::runFrame(0.02f);  // a new rate, still at the bound
  EXPECT_FLOAT_EQ(bend.xBend, 2);
  EXPECT_TRUE(c->mesRunXBend);
}
