// Lookups by type must answer exactly as dynamic_cast does, also for classes
// whose component part does not sit at the start of the object, and the
// second time a class is asked about (when the answer comes from the table).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Component;
using engine::GameObject;

class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};
// An interface listed before the component base: its part and the component
// part sit at different addresses, so a cast must move the pointer.
struct Hittable {
  virtual ~Hittable() = default;
  virtual int hits() const { return 7; }
  long padding[3] = {};
};
class Target : public Hittable, public Base {
 public:
  int hits() const override { return 11; }
};

class ComponentCastTest : public engine::testing::EngineTest {};

template <class T>
void ExpectSameAsDynamicCast(const GameObject& o) {
  std::vector<T*> expected;
  for (const auto& c : o.components())
    if (auto* t = dynamic_cast<T*>(c.get())) expected.push_back(t);
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(o.getComponents<T>(), expected) << typeid(T).name() << ", pass " << pass;
    EXPECT_EQ(o.getComponent<T>(), expected.empty() ? nullptr : expected.front());
  }
}

TEST_F(ComponentCastTest, AnswersAsDynamicCastDoesForEveryClassAndBase) {
  GameObject* a = GameObject::create("a");
  a->addComponent<Derived>();
  a->addComponent<Other>();
  a->addComponent<Target>();
  a->addComponent<Base>();
  GameObject* b = GameObject::create("b");
  b->addComponent<Target>();
  b->addComponent<Other>();
  for (const GameObject* o : {a, b, a}) {
    ExpectSameAsDynamicCast<Component>(*o);
    ExpectSameAsDynamicCast<Base>(*o);
    ExpectSameAsDynamicCast<const Base>(*o);
    ExpectSameAsDynamicCast<Derived>(*o);
    ExpectSameAsDynamicCast<Other>(*o);
    ExpectSameAsDynamicCast<Target>(*o);
    ExpectSameAsDynamicCast<Hittable>(*o);
    ExpectSameAsDynamicCast<engine::Transform>(*o);
  }
  ASSERT_NE(b->getComponent<Hittable>(), nullptr);
  EXPECT_EQ(b->getComponent<Hittable>()->hits(), 11) << "the moved pointer is a working interface";
}

}  // namespace
