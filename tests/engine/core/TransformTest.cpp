/*
 * Builds small object trees through GameObject::create and checks what their transforms report.
 * Placement runs from child to root, each parent adding its scale, rotation and position, and the
 * inverse calls undo that chain. The other tests cover what reparenting keeps, the Euler
 * conversion, child lookup by index, name and path, and a stamp that must notice moves higher up
 * the tree.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// The tolerance is absolute, 1e-4 per axis, and the checks are non-fatal, so one call can report
// all three axes.
void expectNear(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

class TransformTest : public engine::testing::EngineTest {};

TEST_F(TransformTest, WorldPlacementThroughParents) {
  GameObject* root = GameObject::create("Root");
  root->transform().setLocalPosition({0, 0, 10});
  root->transform().setLocalEulerAngles({0, 90, 0});
  root->transform().setLocalScale({2, 2, 2});
  GameObject* child = GameObject::create("Child", &root->transform());
  child->transform().setLocalPosition({0, 0, 1});
  // The parent's scale applies before its rotation: (0,0,1) doubles to (0,0,2), turns to (2,0,0),
  // and adding (0,0,10) gives (2,0,10).
  expectNear(child->transform().position(), {2, 0, 10});  // +z turned by 90° about y is +x
  expectNear(root->transform().inverseTransformPoint({2, 0, 10}), {0, 0, 1});
  expectNear(child->transform().inverseTransformPoint({2, 0, 10}), {0, 0, 0});
  expectNear(child->transform().lossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, ReparentKeepsOrDropsWorldPlacement) {
  GameObject* a = GameObject::create("A");
  a->transform().setPosition({5, 0, 0});
  GameObject* b = GameObject::create("B");
  b->transform().setPosition({1, 1, 1});
  // With true the world position stays and the local one is recomputed: (1,1,1) minus (5,0,0) is
  // (-4,1,1).
  b->transform().setParent(&a->transform(), true);
  expectNear(b->transform().position(), {1, 1, 1});
  expectNear(b->transform().localPosition(), {-4, 1, 1});
  GameObject* c = GameObject::create("C");
  c->transform().setPosition({1, 1, 1});
  // With false the local (1,1,1) stays, so the new parent carries the object to x = 5 + 1 = 6.
  c->transform().setParent(&a->transform(), false);
  expectNear(c->transform().position(), {6, 1, 1});
}

TEST_F(TransformTest, EulerAnglesRoundTripInZXYOrder) {
  // The angles are compared as plain numbers, so quatToEuler has to answer within 0 to 360: 350
  // must not come back as -10.
  for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(45, 0, 350), glm::vec3(300, 120, 15)}) {
    glm::quat q = engine::Transform::eulerToQuat(e);
    expectNear(engine::Transform::quatToEuler(q), e);
  }
  // Z first, then X, then Y: (0,0,1) rolled is unchanged, pitched 90 goes down, yawed 90 stays down.
  expectNear(engine::Transform::eulerToQuat({90, 90, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
}

TEST_F(TransformTest, ChildrenByIndexNameAndPath) {
  GameObject* root = GameObject::create("Hero");
  GameObject* hips = GameObject::create("Hips", &root->transform());
  GameObject::create("Spine", &hips->transform());
  GameObject* head = GameObject::create("Head", &hips->transform());
  EXPECT_EQ(root->transform().child(0), &hips->transform());
  EXPECT_EQ(root->transform().child(5), nullptr);
  EXPECT_EQ(root->transform().find("Hips/Head"), &head->transform());
  EXPECT_EQ(root->transform().find("Head"), nullptr) << "find looks at direct children";
  EXPECT_EQ(GameObject::find("Hero/Hips/Head"), head);
  // Head was created after Spine and sits at index 1, so this call has to reorder the siblings.
  head->transform().setSiblingIndex(0);
  EXPECT_EQ(hips->transform().child(0), &head->transform());
}

TEST_F(TransformTest, ChangeStampGrowsWhenAnAncestorMoves) {
  GameObject* seg = GameObject::create("Segment");
  GameObject* box = GameObject::create("Box", &seg->transform());
  auto before = box->transform().changeStamp();
  // Only the parent moves; the box's own local values stay as they were.
  seg->transform().translate({0, 0, -1});
  EXPECT_GT(box->transform().changeStamp(), before);
}

}  // namespace
