// The camera's follow: smoothing, the ceiling rule, the hand-over from its
// animator and a held view.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SmoothDamp.h"
#include "engine/render/Camera.h"
#include "game/hero/CameraController.h"
#include "game/state/Modules.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr float kFrame = 1.f / 60;
const glm::vec3 kOffset{0, 6, -9};

// Sets up a bare hero and a camera controller, with the hero registered in Modules first. It
// shares its name with engine::Camera, which is why the lens below is written with its namespace.
class Camera : public engine::testing::EngineTest {
 protected:
  engine::GameObject* target = nullptr;
  CameraController* cam = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    target = engine::GameObject::create("Hero");
    Modules::mainCharacter = target;
    cam = engine::GameObject::create("Main Camera")->addComponent<CameraController>();
  }
  void TearDown() override { EngineTest::TearDown(); }
  // Switches following on directly, without the animator hand-over, and puts the camera at its
  // ideal place for a hero at the origin, so the lag starts at zero.
  void Following(float timeFollow) {
    cam->timeFollow = timeFollow;
    cam->objectFollow = target;
    cam->deltaPoint = kOffset;
    cam->mesStartFollow = true;
    cam->transform().setPosition(kOffset);
  }
  float Lag() const { return glm::length(cam->transform().position() - (target->transform().position() + kOffset)); }
  // Moves the hero before each frame, so the frame that follows already sees his new place. One
  // second at 30 units/s is 60 steps of 0.5.
  void MoveTarget(glm::vec3 velocity, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      target->transform().translate(velocity * kFrame);
      engine::Loop::runFrame(kFrame);
    }
  }
};

struct Smoothing {
  float timeFollow;
  float minLag, maxLag;  // behind a target running sideways at 30 units/s
};

class FollowSmoothing : public Camera, public ::testing::WithParamInterface<Smoothing> {};

TEST_P(FollowSmoothing, LagsInProportionToItsTime) {
  Following(GetParam().timeFollow);
  MoveTarget({30, 0, 0}, 1);
  EXPECT_GE(Lag(), GetParam().minLag);
  EXPECT_LE(Lag(), GetParam().maxLag);
}

// Thrown back off the scene the camera locks on (0.01 s); in a run it eases.
INSTANTIATE_TEST_SUITE_P(Hero, FollowSmoothing, ::testing::Values(Smoothing{0.01f, 0, 0.35f}, Smoothing{0.25f, 5, 8}));

// Checks each of 180 frames, not only the last, because an overshoot that swings back would still
// end near 5. Three seconds are twelve smoothing times.
TEST_F(Camera, SettlesOnAStillTargetWithoutOvershoot) {
  Following(0.25f);
  target->transform().setPosition({5, 0, 0});
  float lastX = cam->transform().position().x;
  for (int i = 0; i < 180; ++i) {
    engine::Loop::runFrame(kFrame);
    const float x = cam->transform().position().x;
    EXPECT_GE(x, lastX);
    EXPECT_LE(x, 5.f);
    lastX = x;
  }
  EXPECT_NEAR(lastX, 5, 0.01f);
}

// With a lens the camera keeps the followed hero near the middle of a
// portrait view through a lane change (5 units in 0.18 s), while height and
// depth still ease with the run's smoothing.
class CameraWithLens : public Camera {
 protected:
  engine::Camera* lens = nullptr;
  void SetUp() override {
    Camera::SetUp();
    lens = cam->gameObject().addComponent<engine::Camera>();
    cam->transform().setEulerAngles({17, 0, 0});
  }
  float ScreenShareX() const {
    return lens->worldToScreenPoint(target->transform().position()).x / lens->pixelSize().x;
  }
};

TEST_F(CameraWithLens, KeepsTheHeroInTheMiddleThirdThroughLaneChanges) {
  Following(0.25f);
  float furthest = 0;  // from the centre, as a share of the view's width
  // The hero visits x = 5, 10, 5, 0 and -5. Each change takes 11 frames, about 0.18 s, and the
  // other 29 let the camera settle.
  for (float dir : {1.f, 1.f, -1.f, -1.f, -1.f}) {
    for (int i = 0; i < 40; ++i) {
      if (i < 11) target->transform().translate({dir * 5 / 11.f, 0, 0});
      engine::Loop::runFrame(kFrame);
      furthest = std::max(furthest, std::abs(ScreenShareX() - 0.5f));
    }
  }
  EXPECT_LT(furthest, 1.f / 6) << "outside the middle third";
  EXPECT_GT(furthest, 0.05f) << "the camera still trails him a little";
  EXPECT_NEAR(cam->transform().position().x, target->transform().position().x, 0.05f) << "settles behind him";
}

// The bounds are the same as for the 0.25 s case without a lens, so the tight sideways follow must
// not spread to z.
TEST_F(CameraWithLens, StillEasesInHeightAndDepth) {
  Following(0.25f);
  MoveTarget({0, 0, 30}, 1);
  EXPECT_GE(Lag(), 5);
  EXPECT_LE(Lag(), 8);
}

TEST(SmoothDampStep, StandsStillWhenTimeDoesNot) {
  float v = 3;
  EXPECT_EQ(engine::SmoothDamp::Step(1, 4, v, 0.25f, 0), 1);
  // No distance and no time: a velocity worked out by dividing by the step would be NaN here, and
  // the last check would fail.
  float atTarget = 0;
  EXPECT_EQ(engine::SmoothDamp::Step(4, 4, atTarget, 0.25f, 0), 4);
  EXPECT_EQ(atTarget, 0);
}

struct Ceiling {
  const char* name;
  float heroY;
  float drop;  // how far the offset comes down
  std::function<void()> set = [] {};
};

class CeilingRule : public Camera, public ::testing::WithParamInterface<Ceiling> {};

TEST_P(CeilingRule, BringsTheCameraDownUnderARoof) {
  const Ceiling& c = GetParam();
  // Set before c.set(), so that a case such as open_sky can turn it back.
  Modules::allowUseHoverbike = false;  // something is overhead
  c.set();
  cam->deltaPoint = kOffset;
  EXPECT_NEAR(cam->FollowOffset(c.heroY).y, kOffset.y - c.drop, 1e-4f) << c.name;
  EXPECT_EQ(cam->FollowOffset(c.heroY).z, kOffset.z) << c.name;
}

// From the ground up the drops fit 0.4 + 0.4 × heroY: 0.4 at 0, 2.4 at 5 and 5.96 at 13.9, then
// nothing at 14. The last four rows keep heroY at 5, where 2.4 would apply, to show that each
// state alone lifts the rule.
INSTANTIATE_TEST_SUITE_P(
    Hero, CeilingRule,
    ::testing::Values(Ceiling{"on_a_block_5_high", 5, 2.4f}, Ceiling{"on_the_ground", 0, 0.4f},
                      Ceiling{"just_under_the_limit", 13.9f, 5.96f}, Ceiling{"at_the_limit", 14, 0},
                      Ceiling{"below_the_ground_level", -10, 4.28f}, Ceiling{"just_below_the_ground_level", -5, 0},
                      Ceiling{"open_sky", 5, 0, [] { Modules::allowUseHoverbike = true; }},
                      Ceiling{"jetpack", 5, 0, [] { Modules::useRocket = true; }},
                      Ceiling{"trampoline", 5, 0, [] { Modules::useJumper = true; }},
                      Ceiling{"balloon", 5, 0, [] { Modules::statusGame = StatusGame::flyScene; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Camera, UnderARoofFollowsLowerOverABlock) {
  Modules::allowUseHoverbike = false;
  Following(0.05f);
  target->transform().setPosition({0, 5, 0});
  engine::Loop::runSeconds(1, kFrame);
  // 5 + 6 - 2.4 = 8.6, reached because one second is twenty smoothing times of 0.05 s.
  EXPECT_NEAR(cam->transform().position().y, 5 + kOffset.y - 2.4f, 0.01f);
}

class CameraHandOver : public Camera {
 protected:
  engine::Animator* animator = nullptr;
  void SetUp() override {
    Camera::SetUp();
    // Both states share one clip, so the tests tell the menu view from the run view by state name
    // alone.
    auto still = std::make_shared<engine::AnimationClip>("Still");
    still->setLength(1);
    animator = cam->gameObject().addComponent<engine::Animator>();
    animator->addState("CameraMenu", still, engine::WrapMode::Loop)
        .addState("CameraMenuRun", still, engine::WrapMode::Loop);
    cam->originPoint = kOffset;
    cam->originAngle = {17, 0, 0};
    engine::Loop::runFrame(kFrame);
    cam->CallStart();
  }
};

TEST_F(CameraHandOver, FollowingStartsOnlyOnceTheAnimatorReachesTheRunView) {
  engine::Loop::runSeconds(1, kFrame);
  EXPECT_FALSE(cam->mesStartFollow) << "still polling on the menu";
  EXPECT_TRUE(cam->isCallPending("CheckDoneAnimation"));
  animator->play("CameraMenuRun");
  // Long enough for the pending CheckDoneAnimation call to run again and see the new state.
  engine::Loop::runSeconds(0.12f, kFrame);
  EXPECT_TRUE(cam->mesStartFollow);
  EXPECT_EQ(cam->objectFollow.get(), target);
  EXPECT_FALSE(animator->isEnabled());
  EXPECT_EQ(cam->deltaPoint, kOffset);
  EXPECT_EQ(cam->deltaAngle, glm::vec3(17, 0, 0));
}

TEST_F(CameraHandOver, AHeldViewStaysPutThenFollowingResumes) {
  animator->play("CameraMenuRun");
  engine::Loop::runSeconds(0.2f, kFrame);
  cam->SetPointAngle({0, 19.5f, -5.5f}, {25, 0, 0}, 1, 1);
  // The hero moves away while the view is held, so a camera that still followed would leave the
  // point. It must be exactly there after 0.9 s and gone from it by 1.2 s.
  target->transform().setPosition({5, 0, 0});
  engine::Loop::runSeconds(0.9f, kFrame);
  EXPECT_EQ(cam->transform().position(), glm::vec3(0, 19.5f, -5.5f));
  engine::Loop::runSeconds(0.3f, kFrame);
  EXPECT_TRUE(cam->allowFollow);
  EXPECT_NE(cam->transform().position(), glm::vec3(0, 19.5f, -5.5f));
}

}  // namespace
