#pragma once
// A small world for the physics scenario tests: a hero body with its box on a
// child object, plain boxes sized by their object's scale, and components
// that log the contacts they receive or move their object like a segment.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

class ContactLog : public Component {
 public:
  std::vector<Collision> begun, ended;
  std::vector<Ref<Component>> triggered;
  // The first contact point of each begin in the receiving box's local space,
  // converted at callback time as the game does.
  std::vector<glm::vec3> localPoints;

  void collisionBegin(const Collision& c) override {
    begun.push_back(c);
    if (!c.contacts.empty() && c.collider)
      localPoints.push_back(c.collider->transform().inverseTransformPoint(c.contacts[0].point));
  }
  void collisionEnd(const Collision& c) override { ended.push_back(c); }
  void clear() {
    begun.clear();
    ended.clear();
    triggered.clear();
    localPoints.clear();
  }
  void triggerBegin(Component& other) override { triggered.emplace_back(&other); }
};

// Moves its object by a fixed velocity every frame, as the track moves segments.
class Mover : public Component {
 public:
  glm::vec3 velocity{0};
  void frame() override { transform().translate(velocity * Time::deltaTime()); }
};

// Helpers are public so that table entries can build their arrangement.
class PhysicsScene : public EngineTest {
 public:
  static constexpr float kStep = 0.02f;
  int heroLayer = 8, barrierLayer = 9, terrainLayer = 10;

  struct Hero {
    GameObject* root;
    GameObject* box;  // the child carrying the collision box
    Rigidbody* body;
    ContactLog* log;     // on the body's object
    ContactLog* boxLog;  // on the box's own object
  };

  void SetUp() override {
    EngineTest::SetUp();
    // The game names its layers at boot; so do these tests.
    Layers::define(heroLayer, "KVR-Hero");
    Layers::define(barrierLayer, "KVR-Barrier");
    Layers::define(terrainLayer, "KVR-Terrain");
  }

  // A box filling its object's scale; feet at y = feetY when `size` is the
  // full extent and the object sits at its centre.
  GameObject* box(const char* name, glm::vec3 centre, glm::vec3 size, Transform* parent = nullptr, bool trigger = false,
                  int layer = 0) {
    GameObject* o = GameObject::create(name, parent);
    o->setLayer(layer);
    o->transform().setLocalPosition(centre);
    o->transform().setLocalScale(size);
    o->addComponent<BoxCollider>()->setTrigger(trigger);
    return o;
  }
  GameObject* ground(float top = 0, float thickness = 1) {
    return box("Ground", {0, top - thickness / 2, 0}, {14, thickness, 200}, nullptr, false, terrainLayer);
  }
  // Feet at `feet`, box 1 × 2 × 1 on the child "myCollider".
  Hero hero(glm::vec3 feet = {0, 0, 0}) {
    GameObject* root = GameObject::create("Hero");
    root->setLayer(heroLayer);
    root->transform().setPosition(feet);
    Rigidbody* body = root->addComponent<Rigidbody>();
    ContactLog* log = root->addComponent<ContactLog>();
    GameObject* child = box("myCollider", {0, 1, 0}, {1, 2, 1}, &root->transform(), false, heroLayer);
    return {root, child, body, log, child->addComponent<ContactLog>()};
  }
  static void frames(int n) { Loop::runFrames(n, kStep); }
  static float y(GameObject* o) { return o->transform().position().y; }
};

}  // namespace engine::testing
