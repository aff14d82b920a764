// The count-up on the results page: twelve physics steps from 0 to the
// target with a pulse of colour and size that ends where it began.
#include "game/progression/EffectUpScore.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

class CountUp : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* o = engine::GameObject::create("TextHighScore");
    text = o->addComponent<engine::Text>();
    text->color = kGrey;
    text->fontSize = 30;
    effect = o->addComponent<EffectUpScore>();
  }

  // One physics step (and its frame).
  void Step() {
    // The tests count steps, so a frame that ran none or two would shift every expected value;
    // this check stops that at its source.
    const auto before = engine::Time::stepCount();
    engine::Loop::runFrame(engine::Time::fixedDeltaTime());
    ASSERT_EQ(engine::Time::stepCount(), before + 1);
  }

  engine::Text* text = nullptr;
  EffectUpScore* effect = nullptr;
};

TEST_F(CountUp, PassesTenthsOfTheTargetThenLandsOnItAtStepTwelve) {
  effect->StartEffect(100);  // before the component's first step, as the page does it
  // Each step adds a tenth of the target, so step eleven reads 110 before step twelve sets the
  // exact 100.
  const char* shown[] = {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "100"};
  // From the resting 30 the size gains a point a step up to 35 at step five, holds for step six
  // and is back at 30 by step eleven.
  const float size[] = {31, 32, 33, 34, 35, 35, 34, 33, 32, 31, 30, 30};
  for (int i = 0; i < 12; ++i) {
    Step();
    EXPECT_EQ(text->text, shown[i]) << "step " << i + 1;
    EXPECT_FLOAT_EQ(text->fontSize, size[i]) << "step " << i + 1;
    if (i == 4) {
      EXPECT_NEAR(text->color.b, effect->colorEffect.b, 1e-4f) << "yellow at the top of the pulse";
    }
  }
  EXPECT_FALSE(effect->mesEffect);
  EXPECT_EQ(text->color, kGrey);
  Step();
  EXPECT_EQ(text->text, "100") << "and stays";
}

TEST_F(CountUp, ANothingRunShowsZeroThroughout) {
  effect->StartEffect(0);
  for (int i = 0; i < 12; ++i) {
    Step();
    EXPECT_EQ(text->text, "0");
  }
}

TEST_F(CountUp, ARestartMidPulseSwellsFromTheRestingLook) {
  effect->StartEffect(100);
  for (int i = 0; i < 3; ++i) Step();
  // The text stands at size 33 here. Taking that as the resting look would peak at 38 and settle
  // at 33.
  effect->StartEffect(200);
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_FLOAT_EQ(text->fontSize, 35) << "five points above rest, not above the swollen size";
  // Five and seven make the twelve steps of the second run; the three steps before the restart do
  // not count towards it.
  for (int i = 0; i < 7; ++i) Step();
  EXPECT_EQ(text->text, "200");
  EXPECT_FLOAT_EQ(text->fontSize, 30);
  EXPECT_EQ(text->color, kGrey);
}

}  // namespace
