/*
 * Checks the arithmetic behind the picture on plain values, with no window or GL: projecting world
 * points to pixels, selecting layers, fog strength and the bending of distant scenery. CameraView
 * projects single world points, and ScreenProjection is held to the same results when it starts
 * from a model's local points. Expected values are worked out by hand or taken from the simpler
 * path.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/CameraView.h"
#include "engine/render/CurvedWorld.h"
#include "engine/render/Fog.h"
#include "engine/render/ScreenProjection.h"

namespace engine {
namespace {

// The camera looks along its +z with +x to its right: what lies to the
// right in the world appears right on screen, what lies above appears
// higher (y counts up from the bottom), as the game's scenes expect.
TEST(CameraViewTest, WorldToScreenKeepsRightRightAndUpUp) {
  CameraView cam;
  cam.position = {0, 0, -10};
  const glm::vec2 screen(480, 800);
  const glm::vec3 centre = cam.worldToScreen({0, 0, 0}, screen);
  EXPECT_NEAR(centre.x, 240.f, 1e-3f);
  EXPECT_NEAR(centre.y, 400.f, 1e-3f);
  // z is the distance along the view direction in world units, not a 0 to 1 depth: from -10 to 0
  // is 10.
  EXPECT_NEAR(centre.z, 10.f, 1e-4f);
  EXPECT_GT(cam.worldToScreen({1, 0, 0}, screen).x, 240.f);
  EXPECT_GT(cam.worldToScreen({0, 1, 0}, screen).y, 400.f);
  EXPECT_LT(cam.worldToScreen({0, 0, -20}, screen).z, 0.f) << "behind the camera";

  // The top edge of a 60° vertical field of view at distance d is d·tan 30°.
  const float top = 10.f * std::tan(glm::radians(30.f));
  // 10·tan 30° is about 5.77, and a point that high lands on the top edge, y = 800.
  EXPECT_NEAR(cam.worldToScreen({0, top, 0}, screen).y, 800.f, 0.01f);
}

TEST(CameraViewTest, AProjectionThroughAModelMatchesProjectingItsWorldPoints) {
  CameraView cam;
  cam.position = {1, 3, -12};
  cam.rotation = glm::angleAxis(glm::radians(20.f), glm::vec3(1, 0, 0));
  const glm::vec2 screen(480, 800);
  // Move, turn and uneven scale together, so factors applied in the wrong order would give
  // different points.
  const glm::mat4 model = glm::translate(glm::mat4(1.f), glm::vec3(2, 0, 5)) *
                          glm::mat4_cast(glm::angleAxis(glm::radians(35.f), glm::vec3(0, 1, 0))) *
                          glm::scale(glm::mat4(1.f), glm::vec3(2, 1, 0.5f));
  // through() takes the model into the projection, so point() accepts local coordinates and needs
  // no separate step to world space.
  const ScreenProjection part = ScreenProjection(cam, screen).through(model);
  for (const glm::vec3 local : {glm::vec3(0), glm::vec3(1, 2, 3), glm::vec3(-1, 0.5f, -40)}) {
    const glm::vec3 expected = cam.worldToScreen(glm::vec3(model * glm::vec4(local, 1)), screen);
    const glm::vec3 got = part.point(local);
    EXPECT_NEAR(got.x, expected.x, 0.01f);
    EXPECT_NEAR(got.y, expected.y, 0.01f);
    EXPECT_NEAR(got.z, expected.z, 1e-3f) << "depth, also behind the camera";
  }
}

TEST(CameraViewTest, TurnedCameraSeesAlongItsOwnForward) {
  CameraView cam;
  cam.rotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));  // yaw right, as the game turns
  EXPECT_NEAR(cam.forward().x, 1.f, 1e-5f);
  // A quarter turn about y carries +z onto +x, so this point lies straight ahead: the middle of
  // 100 pixels, 5 units deep.
  const glm::vec3 p = cam.worldToScreen({5, 0, 0}, {100, 100});
  EXPECT_NEAR(p.x, 50.f, 1e-3f);
  EXPECT_NEAR(p.z, 5.f, 1e-4f);
}

TEST(CameraViewTest, CullingMaskSelectsLayersByBit) {
  CameraView cam;
  cam.cullingMask = (1u << 0) | (1u << 9);
  EXPECT_TRUE(cam.seesLayer(0));
  EXPECT_TRUE(cam.seesLayer(9));
  EXPECT_FALSE(cam.seesLayer(8));
  // Layers outside 0 to 31 have no bit in the mask, and shifting by such a number is undefined in
  // C++, so they must be answered without a shift.
  EXPECT_FALSE(cam.seesLayer(-1));
  EXPECT_FALSE(cam.seesLayer(32));
}

TEST(FogTest, LinearBetweenStartAndEnd) {
  const Fog fog{true, {}, 70.f, 130.f};
  EXPECT_FLOAT_EQ(fog.amountAt(10.f), 0.f);
  // (100 - 70) / (130 - 70) = 0.5; outside the two distances the amount is held at 0 or 1.
  EXPECT_FLOAT_EQ(fog.amountAt(100.f), 0.5f);
  EXPECT_FLOAT_EQ(fog.amountAt(500.f), 1.f);
  EXPECT_FLOAT_EQ((Fog{false, {}, 70.f, 130.f}.amountAt(500.f)), 0.f);
  EXPECT_FLOAT_EQ((Fog{true, {}, 30.f, 30.f}.amountAt(30.f)), 1.f) << "start = end is a wall, not a division by zero";
}

TEST(CurvedWorldTest, BendGrowsWithTheSquareOfTheDistancePastTheBias) {
  // Sideways bend 2 begins 10 units away, vertical bend -1 begins 20 units away. The near point,
  // at 10, has passed neither and must come back exactly.
  const CurvedWorld bend{true, 2.f, -1.f, 10.f, 20.f};
  const glm::vec3 near = bend.apply({0, 0, -10});
  EXPECT_EQ(near, glm::vec3(0, 0, -10));
  const glm::vec3 far = bend.apply({1, 1, -110});
  // At 110 units x is 100 past its start and shifts by 2·100²·0.001 = 20. y is 90 past its own and
  // sinks by 90²·0.001 = 8.1.
  EXPECT_NEAR(far.x, 1.f + 2.f * 100.f * 100.f * 0.001f, 1e-3f);
  EXPECT_NEAR(far.y, 1.f - 1.f * 90.f * 90.f * 0.001f, 1e-3f);
  EXPECT_FLOAT_EQ(far.z, -110.f);
  // The reach adds the sizes of both shifts, so the downward 8.1 counts as positive.
  EXPECT_NEAR(bend.reachAt(110.f), 20.f + 8.1f, 1e-3f);
  EXPECT_EQ((CurvedWorld{false, 2.f, 2.f, 0.f, 0.f}.apply({0, 0, -100})), glm::vec3(0, 0, -100));
}

}  // namespace
}  // namespace engine
