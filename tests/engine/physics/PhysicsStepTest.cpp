/*
 * Runs whole frames of 0.02 s on small scenes and checks where bodies end up and which contacts
 * were reported on the way. Most tests drop or place a hero on the ground, let it settle, then
 * change one thing, such as gravity, a collider, the body itself or a constraint, and run on.
 * Contact logs only ever grow here, so the counts cover everything since the start of the test.
 * Exact comparisons are kept for values that must not have been touched at all, tolerances for
 * resting positions.
 */
#include <gtest/gtest.h>

#include "PhysicsSceneFixture.h"
#include "engine/core/Instantiate.h"

namespace engine::testing {
namespace {

using PhysicsStepTest = PhysicsScene;

TEST_F(PhysicsStepTest, ABodyRestsOnTheGroundWithOneContactThatNeverEnds) {
  ground();
  Hero h = hero();
  frames(100);
  EXPECT_NEAR(y(h.root), 0, 1e-3f);
  EXPECT_NEAR(h.body->velocity().y, 0, 1e-4f);
  // A contact that flickered while gravity presses the body down would show up as further begins
  // and ends.
  EXPECT_EQ(h.log->begun.size(), 1u);
  EXPECT_TRUE(h.log->ended.empty());
}

TEST_F(PhysicsStepTest, LandingReportsTheFeetToBothObjectsAndTheGroundHearsIt) {
  GameObject* g = ground();
  ContactLog* groundLog = g->addComponent<ContactLog>();
  Hero h = hero({0, 3, 0});
  frames(60);
  EXPECT_NEAR(y(h.root), 0, 1e-3f);
  ASSERT_EQ(h.log->begun.size(), 1u);
  ASSERT_EQ(h.boxLog->begun.size(), 1u);
  const Collision& c = h.log->begun[0];
  // Collision names both sides: the collider is the receiver's own box, the game object is the
  // other party.
  EXPECT_EQ(c.collider.get(), h.box->getComponent<BoxCollider>());
  EXPECT_EQ(c.gameObject.get(), g);
  ASSERT_EQ(c.contacts.size(), 1u);
  // Under the hero's box, at its centre, in the box's local space; the point
  // is from before the push-out, so a little below the landed feet.
  glm::vec3 local = h.boxLog->localPoints.at(0);
  // Local space divides by the box's height of 2, so the feet are at -0.5 and the 0.1 allowed
  // below them is 0.2 in world units, one step's travel at 10 units per second.
  EXPECT_LT(local.y, -0.5f);
  EXPECT_GT(local.y, -0.6f);
  EXPECT_NEAR(local.x, 0, 1e-3f);
  EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-5f);
  EXPECT_GT(c.relativeVelocity.y, 5);  // the ground came up at the falling hero

  ASSERT_EQ(groundLog->begun.size(), 1u);
  // The ground is told of the child that carries the box, not of the hero's root, and its normal
  // is the hero's turned round.
  EXPECT_EQ(groundLog->begun[0].gameObject.get(), h.box);
  EXPECT_NEAR(groundLog->begun[0].contacts.at(0).normal.y, -1, 1e-5f);
}

TEST_F(PhysicsStepTest, TheContactEndsOnceWhenTheBodyLeavesAndAgainWhenTheGroundGoesAway) {
  GameObject* g = ground();
  ContactLog* groundLog = g->addComponent<ContactLog>();
  Hero h = hero();
  frames(2);
  // Without gravity the hero stays at y = 2, so the frames that follow can't bring the contact
  // back.
  h.body->setUseGravity(false);
  h.root->transform().setPosition({0, 2, 0});  // the rise of a jump
  frames(3);
  ASSERT_EQ(h.log->ended.size(), 1u);
  EXPECT_EQ(groundLog->ended.size(), 1u);
  EXPECT_EQ(h.log->ended[0].gameObject.get(), g);

  h.body->setUseGravity(true);
  // The hero has to land again first, as only a contact that has begun can end a second time.
  frames(80);
  ASSERT_EQ(h.log->begun.size(), 2u);
  g->setActive(false);  // a recycled segment
  frames(1);
  EXPECT_EQ(h.log->ended.size(), 2u);
  EXPECT_EQ(groundLog->ended.size(), 1u) << "an inactive object hears nothing";
}

TEST_F(PhysicsStepTest, ADisabledBoxEndsItsContactAndIsNoLongerSolid) {
  GameObject* g = ground();
  Hero h = hero();
  frames(2);
  // The ground object itself stays active; losing its collider alone must end the contact and let
  // the hero fall through.
  g->getComponent<BoxCollider>()->setEnabled(false);
  frames(10);
  EXPECT_EQ(h.log->ended.size(), 1u);
  EXPECT_LT(y(h.root), -0.1f);
}

struct Kick {
  const char* name;
  float speed;      // downward, units per second
  float boxHeight;  // 2 standing, 1 rolling
  float floorThick;
};

class DownwardKick : public PhysicsScene, public ::testing::WithParamInterface<Kick> {};

TEST_P(DownwardKick, DoesNotTunnelThroughAThinFloor) {
  const Kick& k = GetParam();
  ground(0, k.floorThick);
  Hero h = hero({0, 0.5f, 0});
  // The root marks the feet, so the box's centre must sit at half its height: a height of 1 puts
  // it at 0.5. Changing the scale alone would lift or sink the underside.
  h.box->transform().setLocalScale({1, k.boxHeight, 1});
  h.box->transform().setLocalPosition({0, k.boxHeight / 2, 0});
  h.body->addForce({0, -k.speed, 0}, ForceMode::VelocityChange);
  frames(5);
  EXPECT_NEAR(y(h.root), 0, 1e-3f) << k.name;
  EXPECT_EQ(h.log->begun.size(), 1u) << k.name;
}

// The fastest row moves at 20 * 2 * 10 = 400 units per second, or 8 units in one step, through a
// floor only 0.1 thick that starts 0.5 below the feet. Testing just the end position of the step
// would miss the floor.
INSTANTIATE_TEST_SUITE_P(Kicks, DownwardKick,
                         ::testing::Values(Kick{"landing", 7 * 2 * 1.5f, 2, 0.2f}, Kick{"roll", 20 * 2 * 1.5f, 1, 0.2f},
                                           Kick{"rollAtBonusSpeed", 20 * 2 * 10, 1, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsStepTest, AKinematicBodyReportsItsContactsButIsNeitherPushedNorPulled) {
  // The wall's left side is at x = 0.3 and the hero's right side at 0.5, so they overlap by 0.2
  // from the start. There is no ground either, so a body that was pushed or pulled would leave its
  // place.
  GameObject* wall = box("Wall", {0.8f, 1, 0}, {1, 6, 10}, nullptr, false, barrierLayer);
  Hero h = hero({0, 1, 0});
  h.body->setKinematic(true);
  frames(10);
  EXPECT_EQ(h.root->transform().position(), glm::vec3(0, 1, 0));
  ASSERT_EQ(h.log->begun.size(), 1u);
  EXPECT_EQ(h.log->begun[0].gameObject.get(), wall);
  EXPECT_NEAR(h.log->begun[0].contacts.at(0).normal.x, -1, 1e-5f);
}

TEST_F(PhysicsStepTest, ASleepingBodyStaysUntilWokenAndASetVelocityWakesIt) {
  Hero h = hero({0, 5, 0});
  h.body->sleep();
  frames(10);
  EXPECT_EQ(y(h.root), 5);
  EXPECT_TRUE(h.body->isSleeping());
  // Setting a velocity must wake the body at once, before the next step runs.
  h.body->setVelocity({0, -1, 0});
  EXPECT_FALSE(h.body->isSleeping());
  frames(1);
  EXPECT_LT(y(h.root), 5);
}

TEST_F(PhysicsStepTest, FrozenAxesAreNotIntegrated) {
  ground();
  Hero h = hero({0, 1, 0});
  h.body->setConstraints(FreezePositionX | FreezePositionZ);
  // Only x and z are frozen, so their share of the velocity must come to nothing while the fall
  // along y goes on.
  h.body->setVelocity({3, 0, 2});
  frames(40);
  glm::vec3 p = h.root->transform().position();
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.z, 0);
  EXPECT_NEAR(p.y, 0, 1e-3f);
}

TEST_F(PhysicsStepTest, RemovingTheBodyLeavesItsBoxAsPartOfTheWorld) {
  ground();
  Hero h = hero({0, 3, 0});
  frames(5);
  Destroy(h.body);
  frames(1);  // removed at the end of this frame
  // Measured only after the frame that removes the body, since the hero may still fall until then.
  float before = y(h.root);
  frames(10);
  EXPECT_EQ(y(h.root), before);
  auto hit = Physics::raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject(), h.box);
  // The falling second hero lands on it: the old hero's box is solid ground now.
  Hero other = hero({0, 8, 0});
  frames(80);
  // The old box is 2 tall and begins at its root's height, so the second hero's feet stop 2 above
  // it.
  EXPECT_NEAR(y(other.root), before + 2, 1e-3f);
}

TEST_F(PhysicsStepTest, ABodyAddedLaterTakesTheBoxesAlreadyBelowIt) {
  ground();
  GameObject* crate = box("Crate", {0, 3, 0}, {1, 1, 1});
  frames(5);
  EXPECT_EQ(y(crate), 3);
  // Until now the crate hung at y = 3 as part of the world; with a body it falls until its centre
  // is half its height above the ground.
  crate->addComponent<Rigidbody>();
  frames(80);
  EXPECT_NEAR(y(crate), 0.5f, 1e-3f);
}

TEST_F(PhysicsStepTest, CopiesOfAHeroTemplateEachHaveTheirOwnBody) {
  ground();
  GameObject* tmpl = GameObject::createTemplate("HeroTemplate");
  tmpl->addComponent<Rigidbody>();
  tmpl->addComponent<ContactLog>();
  GameObject* child = GameObject::create("myCollider", &tmpl->transform());
  child->transform().setLocalPosition({0, 1, 0});
  child->transform().setLocalScale({1, 2, 1});
  child->addComponent<BoxCollider>();
  // The copies start 6 apart and at different heights, so they land at different times and can't
  // touch each other.
  GameObject* a = Instantiate(*tmpl, {-3, 4, 0}, {0, 0, 0});
  GameObject* b = Instantiate(*tmpl, {3, 6, 0}, {0, 0, 0});
  frames(100);
  EXPECT_NEAR(y(a), 0, 1e-3f);
  EXPECT_NEAR(y(b), 0, 1e-3f);
  EXPECT_EQ(a->getComponent<ContactLog>()->begun.size(), 1u);
  EXPECT_EQ(b->getComponent<ContactLog>()->begun.size(), 1u);
  // The template has a body too, but must not be simulated: it stays where it was made.
  EXPECT_EQ(tmpl->transform().position(), glm::vec3(0));
}

}  // namespace
}  // namespace engine::testing
