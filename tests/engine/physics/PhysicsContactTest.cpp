#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PhysicsSceneFixture.h"

namespace engine::testing {
namespace {

// How a contact looks from the hero's box, the way the game classifies it:
// the point in the box's local space and the normal.
struct Arrangement {
  const char* name;
  std::function<void(PhysicsScene&, PhysicsScene::Hero&)> build;
  glm::vec3 normal;
  glm::vec3 localPoint;  // of the hero's box (unit box, so faces at ±0.5)
};

class HeroContact : public PhysicsScene, public ::testing::WithParamInterface<Arrangement> {};

TEST_P(HeroContact, IsReportedWithThePointOnTheFaceItCameFrom) {
  const Arrangement& a = GetParam();
  ground();
  Hero h = hero();
  frames(1);
  h.log->clear();
  a.build(*this, h);
  for (int i = 0; i < 60 && h.log->begun.empty(); ++i) {
    frames(1);
    ASSERT_EQ(h.root->transform().position().z, 0) << "pushed along z in " << a.name;
  }
  ASSERT_EQ(h.log->begun.size(), 1u) << a.name;
  const ContactPoint& c = h.log->begun[0].contacts.at(0);
  glm::vec3 local = h.log->localPoints.at(0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(c.normal[i], a.normal[i], 1e-4f) << a.name << " normal " << i;
    // Taken before the push-out: up to one step's travel beyond the face.
    EXPECT_NEAR(local[i], a.localPoint[i], 0.07f) << a.name << " point " << i;
  }
  frames(20);
  EXPECT_EQ(h.root->transform().position().z, 0) << a.name;
}

INSTANTIATE_TEST_SUITE_P(HeroBox, HeroContact,
                         ::testing::Values(
                             // A lane change to the right into the side of a long barrier.
                             Arrangement{"side",
                                         [](PhysicsScene& s, PhysicsScene::Hero& h) {
                                           s.box("Train", {4, 1.5f, 0}, {2, 3, 40}, nullptr, false, 9);
                                           h.root->addComponent<Mover>()->velocity = {3, 0, 0};
                                         },
                                         {-1, 0, 0},
                                         {0.5f, 0, 0}},
                             // A tall barrier carried by its segment straight at the hero.
                             Arrangement{"front",
                                         [](PhysicsScene& s, PhysicsScene::Hero&) {
                                           GameObject* segment = GameObject::create("Segment");
                                           segment->transform().setPosition({0, 0, 20});
                                           s.box("Barrier", {0, 1.5f, 0}, {2, 3, 1}, &segment->transform(), false, 9);
                                           segment->addComponent<Mover>()->velocity = {0, 0, -30};
                                         },
                                         {0, 0, -1},
                                         {0, 0, 0.5f}},
                             // A low block arriving along z: the lower half of the face.
                             Arrangement{"low front",
                                         [](PhysicsScene& s, PhysicsScene::Hero&) {
                                           GameObject* segment = GameObject::create("Segment");
                                           segment->transform().setPosition({0, 0, 10});
                                           s.box("Block", {0, 0.5f, 0}, {4, 1, 2}, &segment->transform(), false, 9);
                                           segment->addComponent<Mover>()->velocity = {0, 0, -20};
                                         },
                                         {0, 0, -1},
                                         {0, -0.25f, 0.5f}},
                             // Falling onto a box with half the feet over its edge.
                             Arrangement{"top",
                                         [](PhysicsScene& s, PhysicsScene::Hero& h) {
                                           s.box("Crate", {-1, 1, 0}, {3, 2, 3}, nullptr, false, 9);
                                           h.root->transform().setPosition({0.5f, 4, 0});
                                         },
                                         {0, 1, 0},
                                         {-0.25f, -0.5f, 0}}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == ' ') c = '_';
                           return n;
                         });

using PhysicsContactTest = PhysicsScene;

TEST_F(PhysicsContactTest, ATriggerPassingThroughTheHeroBeginsOnceOnEveryObjectInvolved) {
  ground();
  Hero h = hero();
  GameObject* segment = GameObject::create("Segment");
  segment->transform().setPosition({0, 0, 6});
  GameObject* coin = box("Coin", {0, 1, 0}, {0.8f, 0.8f, 0.2f}, &segment->transform(), true);
  ContactLog* coinLog = coin->addComponent<ContactLog>();
  segment->addComponent<Mover>()->velocity = {0, 0, -15};
  frames(60);  // the coin crosses the hero over several steps
  ASSERT_EQ(h.log->triggered.size(), 1u);
  EXPECT_EQ(h.log->triggered[0].get(), coin->getComponent<BoxCollider>());
  EXPECT_EQ(h.boxLog->triggered.size(), 1u);
  ASSERT_EQ(coinLog->triggered.size(), 1u);
  EXPECT_EQ(coinLog->triggered[0].get(), h.box->getComponent<BoxCollider>());
  EXPECT_EQ(h.log->begun.size(), 1u) << "only the ground is a collision";
  EXPECT_NEAR(h.root->transform().position().y, 0, 1e-3f);
  EXPECT_EQ(h.root->transform().position().x, 0);

  // The same coin placed ahead again is a new pick-up.
  segment->transform().setPosition({0, 0, 6});
  frames(60);
  EXPECT_EQ(h.log->triggered.size(), 2u);
}

TEST_F(PhysicsContactTest, ABoxBelowAnotherObjectsBodyReportsToThatBodysObject) {
  // Two bodies: the hero and a crate, its box on a child, already resting on
  // his head, so that both find the pair in the same step.
  ground();
  Hero h = hero();
  GameObject* crate = GameObject::create("Crate");
  crate->transform().setPosition({0, 2.5f, 0});
  crate->addComponent<Rigidbody>();
  ContactLog* crateLog = crate->addComponent<ContactLog>();
  box("CrateBox", {0, 0, 0}, {1, 1, 1}, &crate->transform());
  frames(80);
  EXPECT_NEAR(y(crate), 2.5f, 1e-3f);
  // Found from both bodies, the pair still begins once for each side.
  auto from = [](const ContactLog& log, const std::string& name) {
    return std::count_if(log.begun.begin(), log.begun.end(),
                         [&](const Collision& c) { return c.gameObject && c.gameObject->name() == name; });
  };
  EXPECT_EQ(from(*h.log, "CrateBox"), 1);
  EXPECT_EQ(from(*crateLog, "myCollider"), 1);
}

}  // namespace
}  // namespace engine::testing
