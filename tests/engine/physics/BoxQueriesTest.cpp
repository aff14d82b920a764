/*
 * Checks ray and sphere queries on a single box against answers worked out by hand, with no scene
 * or physics step involved. The upright cases share one constant block, and a box turned 45°
 * covers the case where box axes and world axes differ. Ray hits are judged by their distance and
 * by a normal that faces back along the ray, misses by a table of rays.
 */
#include "engine/physics/BoxQueries.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

const OrientedBox kBlock = OrientedBox::axisAligned({0, 1, 0}, {4, 2, 4});  // top at y = 2

TEST(BoxQueriesTest, ARayDownHitsTheTopFace) {
  auto hit = BoxQueries::raycast(kBlock, {1, 10, 1}, {0, -1, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 8, 1e-5f);
  EXPECT_NEAR(hit->normal.y, 1, 1e-6f);
}

TEST(BoxQueriesTest, ARayUpHitsTheUndersideOfARoof) {
  auto hit = BoxQueries::raycast(kBlock, {0, -3, 0}, {0, 1, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3, 1e-5f);
  EXPECT_NEAR(hit->normal.y, -1, 1e-6f);
}

struct Miss {
  const char* name;
  glm::vec3 origin;
  glm::vec3 direction;
  float length;
};

class RayMiss : public ::testing::TestWithParam<Miss> {};

TEST_P(RayMiss, DoesNotHit) {
  const Miss& m = GetParam();
  EXPECT_FALSE(BoxQueries::raycast(kBlock, m.origin, m.direction, m.length)) << m.name;
}

// A box that holds the ray's origin is no hit: y = 1.9 lies just under the top. From y = 10 the
// top is 8 away, so 7.9 falls short, and x = 2.1 passes outside the half width of 2.
INSTANTIATE_TEST_SUITE_P(Rays, RayMiss,
                         ::testing::Values(Miss{"startsInside", {0, 1.9f, 0}, {0, -1, 0}, 100},
                                           Miss{"tooShort", {0, 10, 0}, {0, -1, 0}, 7.9f},
                                           Miss{"pointsAway", {0, 10, 0}, {0, 1, 0}, 100},
                                           Miss{"besideIt", {2.1f, 10, 0}, {0, -1, 0}, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoxQueriesTest, ASlantedRayMeetsATurnedBoxOnItsFace) {
  glm::mat4 m = glm::mat4_cast(glm::angleAxis(glm::radians(45.f), glm::vec3(0, 1, 0)));
  OrientedBox turned = OrientedBox::fromMatrix(m, glm::vec3(0), {2, 2, 2});
  glm::vec3 dir = glm::normalize(glm::vec3(-1, 0, -1));
  auto hit = BoxQueries::raycast(turned, {5, 0, 5}, dir, 100);
  ASSERT_TRUE(hit);
  // The origin is sqrt(50) from the centre, and the ray meets the face square on, half the box's
  // size of 2 before it.
  EXPECT_NEAR(hit->distance, std::sqrt(50.f) - 1, 1e-4f);
  EXPECT_NEAR(glm::dot(hit->normal, -dir), 1, 1e-4f);
}

TEST(BoxQueriesTest, SphereReachesAnEdgeButNotPastACorner) {
  EXPECT_TRUE(BoxQueries::overlapsSphere(kBlock, {3, 1, 0}, 1.01f));
  EXPECT_FALSE(BoxQueries::overlapsSphere(kBlock, {3, 1, 0}, 0.99f));
  // The corner (2, 2, 2) is sqrt(3) away from (3, 3, 3).
  EXPECT_TRUE(BoxQueries::overlapsSphere(kBlock, {3, 3, 3}, 1.75f));
  EXPECT_FALSE(BoxQueries::overlapsSphere(kBlock, {3, 3, 3}, 1.7f));
  // A centre inside the box counts as an overlap even though the sphere reaches no face.
  EXPECT_TRUE(BoxQueries::overlapsSphere(kBlock, {0, 1, 0}, 0.1f));
}

}  // namespace
}  // namespace engine
