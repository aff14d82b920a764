/*
 * Checks two components that turn their object: one sets a world yaw from the screen's aspect, the
 * other spins a quad about its local z axis in physics steps. Their objects hang under a turned
 * parent, and results are compared as quaternions through sameTurn, where 1 means the same
 * orientation. Screen size and time scale are engine-wide, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "EffectsFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/effects/RotateParticleSpeed.h"
#include "game/effects/RotateQuads.h"

namespace {

// 1 when both turn the same way (a quaternion and its negation are one turn).
float sameTurn(glm::quat a, glm::quat b) { return std::abs(glm::dot(glm::normalize(a), glm::normalize(b))); }

class TransformEffectsTest : public EffectsFixture {
 protected:
  // The screen size would outlast the test, so the portrait size returns before the base class
  // tears down.
  void TearDown() override {
    engine::Input::setScreenSize(480, 800);
    EffectsFixture::TearDown();
  }
  // Under a turned parent, so a local rotation cannot pass for a world one.
  engine::GameObject* turnedChild(const char* name) {
    auto* parent = engine::GameObject::create("Parent");
    parent->transform().setEulerAngles({0, 40, 0});
    return engine::GameObject::create(name, &parent->transform());
  }
};

TEST_F(TransformEffectsTest, SpeedLinesAimByTheWholeNumberAspectOfTheScreen) {
  // The expected yaws fit -120 - numChange at quotient 0 and -120 + 2/3 of numChange at quotient
  // 1. With 15 that is -135 and -110, with 6 it is -126 and -116.
  struct Case {
    int width, height;
    float numChange, yaw;
  } cases[] = {
      {480, 800, 15, -135},   // portrait: quotient 0
      {800, 480, 15, -110},   // landscape: quotient 1
      {1600, 480, 15, -110},  // quotient 3 goes past the range and stops at its edge
      {480, 0, 15, -135},     // no height yet
      {480, 800, 6, -126},   {800, 480, 6, -116},
  };
  engine::GameObject* lines = turnedChild("SpeedLines");
  auto* aim = lines->addComponent<RotateParticleSpeed>();
  for (const Case& c : cases) {
    aim->numChange = c.numChange;
    engine::Input::setScreenSize(c.width, c.height);
    // A single frame per case, on the same object, so the component has to pick up a new size or
    // numChange at once.
    engine::Loop::runFrame(1 / 60.f);
    EXPECT_NEAR(sameTurn(lines->transform().rotation(), engine::Transform::eulerToQuat({0, c.yaw, 0})), 1, 1e-5)
        << c.width << "x" << c.height << " numChange " << c.numChange;
  }
}

TEST_F(TransformEffectsTest, QuadsSpinAboutTheirOwnZByPhysicsSteps) {
  engine::GameObject* quad = turnedChild("Glow");
  // Turns the quad's own z away from its parent's. The spin is multiplied on the right of the
  // start rotation below, which makes it a turn about the quad's own axis.
  quad->transform().setLocalEulerAngles({0, 90, 0});
  const glm::quat start = quad->transform().localRotation();
  quad->addComponent<RotateQuads>()->speedRotate = 100;
  const auto stepsBefore = engine::Time::stepCount();
  engine::Loop::runFrames(45, 1 / 60.f);
  // Steps are counted because frames of 1/60 s do not line up with steps of 0.02 s. 45 frames last
  // 0.75 s, about 37 steps or 74 degrees, well over the 50 asserted next.
  const float degrees = 100 * 0.02f * static_cast<float>(engine::Time::stepCount() - stepsBefore);
  ASSERT_GT(degrees, 50);
  const glm::quat expected = start * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
  EXPECT_NEAR(sameTurn(quad->transform().localRotation(), expected), 1, 1e-5);

  engine::Time::setTimeScale(0);
  const glm::quat paused = quad->transform().localRotation();
  engine::Loop::runFrames(10, 1 / 60.f);
  engine::Time::setTimeScale(1);
  EXPECT_NEAR(sameTurn(quad->transform().localRotation(), paused), 1, 1e-6) << "no physics steps while paused";
}

}  // namespace
