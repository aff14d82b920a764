/*
 * Checks two effects that follow shared state while frames run: a sky material turned by game
 * time, and scene fog with a backdrop tint that follows the hero's height. The fixtures put the
 * component on a new object, hand it its material and set the Modules fields it depends on. Tests
 * then let time pass through wait() and read the outcome from the material or from the global
 * render settings, not from the component.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/effects/ChangeHeightFog.h"
#include "game/effects/RotateSkyBox.h"

namespace {

class SkyTest : public EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    sky = engine::Material::sky({0, 0, 1, 1}, {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1});
    auto* rotate = engine::GameObject::create("Sky")->addComponent<RotateSkyBox>();
    rotate->myMatSky = sky;
    rotate->speed = 2;
  }
  float angle() const { return sky->getFloat("_Rotation"); }
  std::shared_ptr<engine::Material> sky;
};

TEST_F(SkyTest, LowEffectsFreezeTheSkyAndMediumResumesFromGameTime) {
  wait(1);
  // With speed 2 the angle is twice the game time, so about 2 after one second. The 1.9 bound
  // below rules out a match of zero with zero.
  EXPECT_NEAR(angle(), 2 * engine::Time::time(), 1e-3);
  EXPECT_GT(angle(), 1.9f);

  Modules::reducedEffect = 2;
  const float frozen = angle();
  wait(1);
  EXPECT_FLOAT_EQ(angle(), frozen);

  Modules::reducedEffect = 1;
  // A short wait is enough because the angle comes from total time: about 2.02 s gives 4.04, above
  // 3.9. Adding on from the frozen value would give only about 2.04.
  wait(0.02f);
  EXPECT_NEAR(angle(), 2 * engine::Time::time(), 1e-3)
      << "no catch-up from where it froze: it stands where game time says";
  EXPECT_GT(angle(), 3.9f);
}

TEST_F(SkyTest, FollowsScaledGameTimeSoAPauseHoldsIt) {
  wait(0.5f);
  engine::Time::setTimeScale(0);
  const float paused = angle();
  wait(0.5f);
  // The time scale is global, so it goes back to 1 before the test ends.
  engine::Time::setTimeScale(1);
  EXPECT_FLOAT_EQ(angle(), paused);
}

class HeightFogTest : public EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    hero = engine::GameObject::create("Hero");
    Modules::mainCharacter = hero;
    Modules::statusGame = StatusGame::flyScene;
    backdrop = engine::Material::lit({1, 1, 1, 1}, "FakeCity");
    fog = engine::GameObject::create("Fog")->addComponent<ChangeHeightFog>();
    fog->matBGFakeCity = backdrop;
    fog->colorOrigin = {0.8f, 0.6f, 0.4f, 1};
  }
  // The wait after the move lets the fog component run with the new height before a test reads the
  // fog.
  void flyAt(float height) {
    hero->transform().setPosition({0, height, 0});
    wait(0.05f);
  }
  const engine::Fog& sceneFog() const { return engine::RenderSettings::global().fog; }
  engine::Color backdropColor() const { return backdrop->getColor("_Color"); }

  engine::GameObject* hero = nullptr;
  std::shared_ptr<engine::Material> backdrop;
  ChangeHeightFog* fog = nullptr;
};

TEST_F(HeightFogTest, FogClosesInAndTheBackdropFadesWithHeight) {
  // Expected values shrink in a straight line from the ground look of 70, 130 and 1. At 25 of 50
  // half is left: 35, 65, 0.5. At 45 a tenth is left, so the start is 7, but the end would be 13
  // and is held at 30.
  struct Case {
    float maxHeight, height, start, end, alpha;
  } cases[] = {
      {50, 0, 70, 130, 1},   {50, 25, 35, 65, 0.5f},
      {50, 45, 7, 30, 0.1f},  // the end stops at its minimum before the start does
      {50, 50, 0, 30, 0},     // at the top: both minimums, backdrop gone
      {50, 80, 0, 30, 0},     // above it nothing goes further
      {50, -10, 70, 130, 1},  // below the ground: ground look, never a backdrop above opaque
      {0, 5, 0, 30, 0},       // no height to climb: already at the top, no NaN
  };
  for (const Case& c : cases) {
    // One component serves the whole table, so a changed maxHeight has to take effect while it
    // runs.
    fog->maxHeight = c.maxHeight;
    flyAt(c.height);
    SCOPED_TRACE(testing::Message() << "maxHeight " << c.maxHeight << " height " << c.height);
    EXPECT_NEAR(sceneFog().start, c.start, 1e-3);
    EXPECT_NEAR(sceneFog().end, c.end, 1e-3);
    EXPECT_NEAR(backdropColor().a, c.alpha, 1e-4);
    // The material began white, so 0.8 and 0.4 also show that the tint is taken from colorOrigin.
    EXPECT_FLOAT_EQ(backdropColor().r, 0.8f) << "only the alpha fades";
    EXPECT_FLOAT_EQ(backdropColor().b, 0.4f);
  }
}

TEST_F(HeightFogTest, OnlyAFlightWithAHeroMovesTheFogAndResetBringsBackTheGround) {
  // Kept as a copy: sceneFog() returns a reference to the live settings, which would compare equal
  // to itself.
  const engine::Fog before = sceneFog();
  Modules::statusGame = StatusGame::play;
  flyAt(40);
  EXPECT_EQ(sceneFog(), before) << "not in the fly scene";

  Modules::statusGame = StatusGame::flyScene;
  Modules::mainCharacter = nullptr;
  flyAt(40);
  EXPECT_EQ(sceneFog(), before) << "no hero";

  Modules::mainCharacter = hero;
  flyAt(40);
  // Makes sure the fog has left the ground look; otherwise the reset checks below would pass
  // without a reset.
  ASSERT_NE(sceneFog().start, 70.f);
  // An alpha other than 1 shows that the reset restores the alpha of colorOrigin and not plain
  // opaque.
  fog->colorOrigin.a = 0.9f;
  Modules::statusGame = StatusGame::play;  // landed
  // No frame runs between the message and the checks, so the reset has to act at once, even
  // outside the fly scene.
  fog->gameObject().sendMessage("ResetValue");
  EXPECT_FLOAT_EQ(sceneFog().start, 70);
  EXPECT_FLOAT_EQ(sceneFog().end, 130);
  EXPECT_EQ(backdropColor(), (engine::Color{0.8f, 0.6f, 0.4f, 0.9f}));
}

}  // namespace
