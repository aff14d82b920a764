#include "engine/physics/BoxContact.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxPair.h"
#include "engine/physics/OverlapRegion.h"

namespace engine {
namespace {

// The hero's box: 1 wide, 2 tall, 1 deep, feet at y = 0.
const OrientedBox kHero = OrientedBox::axisAligned({0, 1, 0}, {1, 2, 1});

OrientedBox rotated(glm::vec3 centre, glm::vec3 size, float degrees, glm::vec3 axis) {
  glm::mat4 m = glm::mat4_cast(glm::angleAxis(glm::radians(degrees), axis));
  m[3] = glm::vec4(centre, 1);
  return OrientedBox::fromMatrix(m, glm::vec3(0), size);
}

struct Arrangement {
  const char* name;
  OrientedBox other;
  glm::vec3 normal;
  glm::vec3 pointOnHero;  // in the hero box's frame, relative to its centre
};

class ContactArrangement : public ::testing::TestWithParam<Arrangement> {};

TEST_P(ContactArrangement, NormalAndPointLieOnTheFaceTowardTheOtherBox) {
  const Arrangement& a = GetParam();
  auto contact = BoxContact::between(kHero, a.other, 0.01f);
  ASSERT_TRUE(contact) << a.name;
  EXPECT_NEAR(contact->normal.x, a.normal.x, 1e-4f) << a.name;
  EXPECT_NEAR(contact->normal.y, a.normal.y, 1e-4f) << a.name;
  EXPECT_NEAR(contact->normal.z, a.normal.z, 1e-4f) << a.name;
  glm::vec3 local = kHero.toLocal(contact->point);
  // The margin widens the overlap by up to 0.01, shifting its centre by half that.
  EXPECT_NEAR(local.x, a.pointOnHero.x, 6e-3f) << a.name;
  EXPECT_NEAR(local.y, a.pointOnHero.y, 6e-3f) << a.name;
  EXPECT_NEAR(local.z, a.pointOnHero.z, 6e-3f) << a.name;
}

INSTANTIATE_TEST_SUITE_P(
    HeroBox, ContactArrangement,
    ::testing::Values(
        // Wide ground sunk 0.05 into the feet: the point is under the hero's centre.
        Arrangement{"ground", OrientedBox::axisAligned({0, -0.45f, 0}, {20, 1, 20}), {0, 1, 0}, {0, -1, 0}},
        // Ground under the right quarter of the feet only.
        Arrangement{"ledge", OrientedBox::axisAligned({5.25f, -0.48f, 0}, {10, 1, 20}), {0, 1, 0}, {0.375f, -1, 0}},
        // Exactly touching, no overlap: still a contact thanks to the margin.
        Arrangement{"resting", OrientedBox::axisAligned({0, -0.5f, 0}, {4, 1, 4}), {0, 1, 0}, {0, -1, 0}},
        // A wall entering from the right, full height.
        Arrangement{"wall", OrientedBox::axisAligned({0.9f, 1, 0}, {1, 6, 8}), {-1, 0, 0}, {0.5f, 0, 0}},
        // A tall barrier arriving from ahead: the face toward +z.
        Arrangement{"face", OrientedBox::axisAligned({0, 1.5f, 1.3f}, {4, 3, 2}), {0, 0, -1}, {0, 0, 0.5f}},
        // A low block arriving from ahead meets the lower half of the face.
        Arrangement{
            "low face", OrientedBox::axisAligned({0, 0.25f, 1.4f}, {4, 0.5f, 2}), {0, 0, -1}, {0, -0.75f, 0.5f}},
        // The same box turned a quarter about y overlaps exactly as before.
        Arrangement{"quarter turn", rotated({0, 1.5f, 1.3f}, {2, 3, 4}, 90, {0, 1, 0}), {0, 0, -1}, {0, 0, 0.5f}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

TEST(BoxContactTest, BoxesApartByMoreThanTheMarginDoNotTouch) {
  EXPECT_FALSE(BoxContact::between(kHero, OrientedBox::axisAligned({0, -0.52f, 0}, {4, 1, 4}), 0.01f));
  EXPECT_FALSE(BoxContact::between(kHero, rotated({1.6f, 1, 0}, {1, 1, 1}, 45, {0, 0, 1}), 0.01f));
}

TEST(BoxContactTest, ARampsSlopeIsAContactWithAnUpwardNormal) {
  // A long plank tilted 20° up toward the hero; its slope cuts under the feet.
  OrientedBox ramp = rotated({0, 1.5f, 4.5f}, {4, 0.4f, 10}, -20, {1, 0, 0});
  auto contact = BoxContact::between(kHero, ramp, 0.01f);
  ASSERT_TRUE(contact);
  EXPECT_GT(contact->normal.y, 0.9f);
  EXPECT_LT(contact->normal.z, -0.3f);
  EXPECT_GT(contact->depth, 0);
  EXPECT_TRUE(kHero.contains(contact->point, 1e-4f));
}

TEST(OverlapRegionTest, ClippedRegionOfATurnedBoxMatchesItsGeometry) {
  // A unit cube turned 45° about z, centred one unit to the right: its left
  // corner reaches x = 1 - 0.707 inside the unit cube at the origin.
  OrientedBox self = OrientedBox::axisAligned({0, 0, 0}, {1, 1, 1});
  auto region = OverlapRegion::inFrameOf(self, rotated({1, 0, 0}, {1, 1, 1}, 45, {0, 0, 1}));
  ASSERT_TRUE(region);
  float corner = 1 - std::sqrt(0.5f);
  EXPECT_NEAR(region->min.x, corner, 1e-4f);
  EXPECT_NEAR(region->max.x, 0.5f, 1e-4f);
  EXPECT_NEAR(region->max.y, 0.5f - corner, 1e-4f);
  EXPECT_NEAR(region->min.y, -(0.5f - corner), 1e-4f);
  EXPECT_NEAR(region->min.z, -0.5f, 1e-4f);
  EXPECT_NEAR(region->max.z, 0.5f, 1e-4f);
}

TEST(OverlapRegionTest, ABoxInsideAnotherIsItsOwnOverlap) {
  OrientedBox big = rotated({0, 0, 0}, {10, 10, 10}, 30, {0, 1, 0});
  OrientedBox small = OrientedBox::axisAligned({1, 1, 1}, {1, 1, 1});
  auto region = OverlapRegion::inFrameOf(small, big);
  ASSERT_TRUE(region);
  EXPECT_NEAR(region->min.x, -0.5f, 1e-4f);
  EXPECT_NEAR(region->max.y, 0.5f, 1e-4f);
  EXPECT_FALSE(OverlapRegion::inFrameOf(small, OrientedBox::axisAligned({3, 1, 1}, {1, 1, 1})));
}

struct PushCase {
  const char* name;
  OrientedBox other;
  glm::vec3 push;
};

class PushOut : public ::testing::TestWithParam<PushCase> {};

TEST_P(PushOut, FollowsTheNormalWithinThePlaneAndSeparates) {
  const PushCase& c = GetParam();
  glm::vec3 push = BoxPair(kHero, c.other).push();
  EXPECT_EQ(push.z, 0) << c.name;
  EXPECT_NEAR(push.x, c.push.x, 1e-4f) << c.name;
  EXPECT_NEAR(push.y, c.push.y, 1e-4f) << c.name;
  if (push != glm::vec3(0)) {
    EXPECT_LE(BoxPair(kHero.translated(push), c.other).penetration(), 1e-4f) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    HeroBox, PushOut,
    ::testing::Values(PushCase{"sunkIntoGround", OrientedBox::axisAligned({0, -0.45f, 0}, {20, 1, 20}), {0, 0.05f, 0}},
                      PushCase{"intoAWall", OrientedBox::axisAligned({0.9f, 1, 0}, {1, 6, 8}), {-0.1f, 0, 0}},
                      // Only 0.1 deep along z: shoving the hero 1.8 aside or 2 down would
                      // be wrong, and z is not allowed, so nothing moves.
                      PushCase{"frontal", OrientedBox::axisAligned({0.2f, 1.5f, 0.9f}, {3, 3, 1}), {0, 0, 0}},
                      // A kerb 0.1 high arriving 0.3 deep: stepping up is the shorter way.
                      PushCase{"kerb", OrientedBox::axisAligned({0, 0.05f, 1.2f}, {4, 0.1f, 2}), {0, 0.1f, 0}},
                      // Turned 10° about y, the barrier still meets the hero head-on.
                      PushCase{"turnedBarrier", rotated({0, 1.5f, 1.3f}, {4, 3, 2}, 10, {0, 1, 0}), {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxPairTest, PushOutOfASlopeClimbsIt) {
  OrientedBox ramp = rotated({0, 1.5f, 4.5f}, {4, 0.4f, 10}, -20, {1, 0, 0});
  glm::vec3 push = BoxPair(kHero, ramp).push();
  EXPECT_EQ(push.z, 0);
  EXPECT_GT(push.y, 0);
  EXPECT_NEAR(push.x, 0, 1e-5f);
  EXPECT_LE(BoxPair(kHero.translated(push), ramp).penetration(), 1e-4f);
  EXPECT_GT(BoxPair(kHero.translated(push * 0.95f), ramp).penetration(), 0);
}

}  // namespace
}  // namespace engine
