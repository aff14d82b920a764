/*
 * Copying a template tree must redirect handles that point into the tree to the matching parts of
 * the copy, and leave handles that point elsewhere alone. Three holder components cover three ways
 * a copy constructor can take over its handles, and one typed test runs against each of them. The
 * plain tests check that the redirection ends with the call and that copies are numbered in tree
 * order.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Components whose copies take their handles in the ways game code does:
// through the default copy, through an assignment, and through a temporary.
class Target : public engine::Component {};

// No copy constructor is declared, so each handle is copy-constructed directly into its member.
class CopiesByDefault : public engine::Component {
 public:
  Ref<Target> target;
  Ref<GameObject> away;
};

class AssignsOnCopy : public engine::Component {
 public:
  AssignsOnCopy() = default;
  // The members are first built empty and then assigned, so redirection has to work through copy
  // assignment too.
  AssignsOnCopy(const AssignsOnCopy& other) : Component(other) {
    target = other.target;
    away = other.away;
  }
  Ref<Target> target;
  Ref<GameObject> away;
};

class CopiesThroughATemporary : public engine::Component {
 public:
  CopiesThroughATemporary() = default;
  CopiesThroughATemporary(const CopiesThroughATemporary& other) : Component(other) {
    // Copied into locals on this constructor's stack, then moved into place.
    Ref<Target> held = other.target;
    // The handle first lives outside the new component, so whatever tracks it must follow the move
    // into the member.
    Ref<GameObject> heldAway = other.away;
    target = std::move(held);
    away = std::move(heldAway);
  }
  Ref<Target> target;
  Ref<GameObject> away;
};

template <class Holder>
class InstantiateHandles : public engine::testing::EngineTest {};

using Holders = ::testing::Types<CopiesByDefault, AssignsOnCopy, CopiesThroughATemporary>;
TYPED_TEST_SUITE(InstantiateHandles, Holders);

TYPED_TEST(InstantiateHandles, PointIntoTheCopyAndOutOfTheTreeStayPut) {
  GameObject* outside = GameObject::create("Street");
  GameObject* tmpl = GameObject::createTemplate("Tram");
  // The holder comes before its target, so the target's copy does not exist
  // yet when the holder is copied.
  auto* holder = tmpl->addComponent<TypeParam>();
  // Passing the template's transform makes Door a child, so target lies inside the copied tree
  // while outside does not.
  GameObject* door = GameObject::create("Door", &tmpl->transform());
  auto* target = door->addComponent<Target>();
  holder->target = target;
  holder->away = outside;

  GameObject* copy = engine::Instantiate(*tmpl);
  auto* copied = copy->getComponent<TypeParam>();
  ASSERT_NE(copied, nullptr);
  Target* copiedTarget = copy->transform().find("Door")->gameObject().template getComponent<Target>();
  ASSERT_NE(copiedTarget, nullptr);
  EXPECT_EQ(copied->target.get(), copiedTarget) << "a handle into the tree leads to the copy's part";
  EXPECT_EQ(copied->away.get(), outside) << "a handle out of the tree stays as it is";
  EXPECT_EQ(holder->target.get(), target) << "the template keeps its own";

  engine::Destroy(copy);
  // Destroy takes hold only at the end of a frame, so one must run before the check means
  // anything.
  engine::Loop::runFrame(0.02f);
  EXPECT_EQ(holder->target.get(), target) << "destroying the copy leaves the template alone";
}

using InstantiateTest = engine::testing::EngineTest;

TEST_F(InstantiateTest, HandlesCopiedOutsideAnInstantiateAreUntouched) {
  GameObject* tmpl = GameObject::createTemplate("Tram");
  auto* target = tmpl->addComponent<Target>();
  auto* holder = tmpl->addComponent<AssignsOnCopy>();
  holder->target = target;
  engine::Instantiate(*tmpl);
  // A plain copy made after Instantiate has returned must keep the original target, not the one in
  // the clone.
  AssignsOnCopy later(*holder);
  EXPECT_EQ(later.target.get(), target) << "no copy map is left active after the call";
}

TEST_F(InstantiateTest, CopiesNumberInTreeOrder) {
  GameObject* tmpl = GameObject::createTemplate("Tram");
  tmpl->addComponent<Target>();
  GameObject::create("Door", &tmpl->transform())->addComponent<Target>();
  GameObject* copy = engine::Instantiate(*tmpl);
  auto* a = copy->getComponent<Target>();
  auto* b = copy->transform().find("Door")->gameObject().getComponent<Target>();
  // The ids must rise from the copied root to its own component and then to the child's component.
  EXPECT_LT(copy->instanceId(), a->instanceId());
  EXPECT_LT(a->instanceId(), b->instanceId()) << "drawing order follows the tree, parents first";
  // The slot of a copied component must lead to the copy, not back to the template's component.
  EXPECT_EQ(a->slot()->target, a);
}

}  // namespace
