/*
 * Checks world raycasts and sphere overlaps against one column of boxes that the fixture rebuilds
 * for each test. The rays run up or down the column, so the heights of the boxes decide which one
 * is met first, and masks, triggers and the ignored layer decide which are passed over. Apart from
 * the hero's body no object can move by itself, and the tests run no frames, so every query sees
 * the scene just as it was last set up or changed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsSceneFixture.h"

namespace engine::testing {
namespace {

// A lane with, from top to bottom: a roof, a trigger, a box on the layer rays
// skip, a barrier, the ground; the hero stands on the barrier.
class PhysicsQueryTest : public PhysicsScene {
 protected:
  GameObject *groundBox, *barrier, *ignored, *trigger, *roof;
  Hero h{};

  void SetUp() override {
    // The base goes first, so that the layers are named before any box is put on one.
    PhysicsScene::SetUp();
    groundBox = ground();
    // Gives the ground a component that a test can look up through a ray hit.
    groundBox->addComponent<ContactLog>();
    barrier = box("Barrier", {0, 0.5f, 0}, {2, 1, 2}, nullptr, false, barrierLayer);
    ignored = box("Sensor", {0, 4, 0}, {2, 0.5f, 2}, nullptr, false, Layers::IgnoreRaycast);
    trigger = box("Coin", {0, 5, 0}, {1, 1, 1}, nullptr, true, 0);
    roof = box("Roof", {0, 12, 0}, {6, 1, 6}, nullptr, false, 0);
    // The barrier's top is at 0.5 + 0.5 = 1, so the feet start exactly on it and the hero's box
    // fills y = 1 to 3.
    h = hero({0, 1, 0});
  }
};

TEST_F(PhysicsQueryTest, ARayDownFromInsideTheHeroFindsWhatHeStandsOn) {
  // The ray starts at y = 1.5, inside the hero's box, which is therefore not reported; the
  // barrier's top is 0.5 further down.
  auto hit = Physics::raycast(h.root->transform().position() + glm::vec3(0, 0.5f, 0), {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject(), barrier);
  EXPECT_EQ(hit->layer, barrierLayer);
  EXPECT_NEAR(hit->point.y, 1, 1e-5f);
  EXPECT_NEAR(hit->distance, 0.5f, 1e-5f);
  EXPECT_EQ(hit->collider.get(), barrier->getComponent<BoxCollider>());
}

TEST_F(PhysicsQueryTest, ARayRestartedBelowAHitFindsTheNextSurfaceDown) {
  auto first = Physics::raycast({0, 3, 0}, {0, -1, 0});
  ASSERT_TRUE(first);
  // Starting 0.1 under the barrier's top, at y = 0.9, puts the origin inside the barrier, so the
  // ray leaves it out and goes on to the ground at y = 0.
  auto next = Physics::raycast(first->point - glm::vec3(0, 0.1f, 0), {0, -1, 0});
  ASSERT_TRUE(next);
  EXPECT_EQ(next->gameObject(), groundBox);
  EXPECT_NE(next->getComponent<ContactLog>(), nullptr);
  EXPECT_EQ(next->getComponent<Rigidbody>(), nullptr);
}

TEST_F(PhysicsQueryTest, ARayUpLooksThroughTriggersAndTheIgnoredLayerToTheRoof) {
  // Above this start lie the sensor from 3.75 to 4.25, the coin from 4.5 to 5.5 and the roof's
  // underside at 11.5.
  auto hit = Physics::raycast({0, 2.5f, 0}, {0, 1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject(), roof);
  EXPECT_NEAR(hit->point.y, 11.5f, 1e-5f);
  EXPECT_NEAR(hit->normal.y, -1, 1e-6f);
  // Even a mask naming the ignored layer does not make rays see it.
  auto again = Physics::raycast({0, 2.5f, 0}, {0, 1, 0}, Physics::kUnlimited, 1u << Layers::IgnoreRaycast);
  EXPECT_FALSE(again);
}

struct Masked {
  const char* name;
  std::uint32_t mask;
  float length;
  const char* expected;  // nullptr: no hit
};

// Inherits the scene as well as the table parameter, so each row gets a freshly built column.
class MaskedRay : public PhysicsQueryTest, public ::testing::WithParamInterface<Masked> {};

TEST_P(MaskedRay, HitsTheFirstBoxOnALayerOfTheMask) {
  const Masked& m = GetParam();
  auto hit = Physics::raycast({0, 20, 0}, {0, -1, 0}, m.length, m.mask);
  if (!m.expected) {
    // The message reads through the hit only when the expectation fails, which is just when there
    // is a hit to read.
    EXPECT_FALSE(hit) << m.name << " hit " << hit->gameObject()->name();
    return;
  }
  ASSERT_TRUE(hit) << m.name;
  EXPECT_EQ(hit->gameObject()->name(), m.expected) << m.name;
}

// From y = 20 the ground is 20 away, so a length of 19.5 ends above it. With two layers in the
// mask the higher box wins, and the hero's layer yields the child that carries the box, not the
// root.
INSTANTIATE_TEST_SUITE_P(Masks, MaskedRay,
                         ::testing::Values(Masked{"everything", Layers::all, Physics::kUnlimited, "Roof"},
                                           Masked{"terrainOnly", 1u << 10, Physics::kUnlimited, "Ground"},
                                           Masked{"barriersAndTerrain", (1u << 9) | (1u << 10), Physics::kUnlimited,
                                                  "Barrier"},
                                           Masked{"heroOnly", 1u << 8, Physics::kUnlimited, "myCollider"},
                                           Masked{"tooShortForTheGround", 1u << 10, 19.5f, nullptr},
                                           Masked{"noLayer", 0, Physics::kUnlimited, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueryTest, SphereOverlapsIncludeTriggersAndFilterByLayer) {
  // Sorted by name, so the expectations don't depend on the order in which the boxes are found.
  auto names = [](const std::vector<BoxCollider*>& found) {
    std::vector<std::string> n;
    for (BoxCollider* c : found) n.push_back(c->gameObject().name());
    std::sort(n.begin(), n.end());
    return n;
  };
  EXPECT_EQ(names(Physics::overlapSphere({0, 5, 0}, 0.6f)), (std::vector<std::string>{"Coin"}));
  // The sphere spans y = 3.2 to 4.8: clear of the hero's top at 3, but into the coin's bottom at
  // 4.5. The sensor's layer, hidden from rays, is still found here.
  EXPECT_EQ(names(Physics::overlapSphere({0, 4, 0}, 0.8f)), (std::vector<std::string>{"Coin", "Sensor"}));
  EXPECT_EQ(names(Physics::overlapSphere({0, 1, 0}, 15, 1u << barrierLayer)), (std::vector<std::string>{"Barrier"}));
  // Takes effect on the very next query, with no frame run in between.
  trigger->setActive(false);
  EXPECT_TRUE(Physics::overlapSphere({0, 5, 0}, 0.6f).empty());
}

TEST_F(PhysicsQueryTest, BoxesMovedWithTheirParentAreFoundWhereTheyAreNow) {
  GameObject* segment = GameObject::create("Segment");
  segment->transform().setPosition({5, 0, 30});
  box("Step", {0, 0.5f, 0}, {2, 1, 2}, &segment->transform(), false, barrierLayer);
  ASSERT_TRUE(Physics::raycast({5, 10, 30}, {0, -1, 0}, Physics::kUnlimited, 1u << barrierLayer));
  segment->transform().translate({0, 0, -25});  // no physics step in between
  EXPECT_FALSE(Physics::raycast({5, 10, 30}, {0, -1, 0}, Physics::kUnlimited, 1u << barrierLayer));
  auto hit = Physics::raycast({5, 10, 5}, {0, -1, 0}, Physics::kUnlimited, 1u << barrierLayer);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 1, 1e-5f);
  // Scaling the parent scales the box.
  segment->transform().setLocalScale({1, 3, 1});
  // The scale applies to the child's offset as well as its height: the centre rises to 1.5 and the
  // height grows to 3, which puts the top at 3.
  hit = Physics::raycast({5, 10, 5}, {0, -1, 0}, Physics::kUnlimited, 1u << barrierLayer);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 3, 1e-5f);
}

}  // namespace
}  // namespace engine::testing
