/*
 * Builds a fixed course from scaled boxes: ground and two side walls that stay put, and ten
 * obstacles under a separate parent that a scroller moves. Each piece goes through block(), which
 * gives it a collider and a mesh; obstacles then pass through barrier(), which attaches their
 * contact description. BuildTestTrack hands the obstacle parent to the scroller once all of them
 * exist.
 */
#include "TestTrack.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <memory>

#include "TestTrackScroller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"

using engine::Color;
using engine::GameObject;

namespace {
constexpr float kLane = 5;
constexpr float kWallX = 8.5f;  // inner face at 8: a hero bumping it stays short of x = 10

std::shared_ptr<engine::Material> paint(Color c) { return engine::Material::lit(c); }

// A box filling its object's scale, its origin at its centre.
GameObject* block(const char* name, engine::Transform* parent, glm::vec3 centre, glm::vec3 size, Color color,
                  const char* layer) {
  // One unit cube mesh serves every block, so the size comes from the local scale alone.
  // TestTrackScroller also reads that scale's z as the obstacle's length.
  static const auto unit = engine::Shapes::box({1, 1, 1});
  GameObject* o = GameObject::create(name, parent);
  // A negative index for a layer name becomes layer 0.
  o->setLayer(std::max(0, engine::Layers::nameToLayer(layer)));
  o->transform().setLocalPosition(centre);
  o->transform().setLocalScale(size);
  o->addComponent<engine::BoxCollider>();
  o->addComponent<engine::MeshRenderer>(unit, paint(color));
  return o;
}

BarrierInformation* barrier(GameObject* o, TypeFalling death) {
  o->addComponent<BarrierController>()->startNow = true;
  auto* info = o->addComponent<BarrierInformation>();
  info->typeFalling = death;
  return info;
}

// Lanes -1, 0 and 1 lie at x = -5, 0 and 5. For hurdle and bar z is the middle, for train and ramp
// it is the near end.
struct Obstacles {
  engine::Transform* parent;

  // Low enough to jump over or land on; deadly head-on.
  void hurdle(int lane, float z) {
    barrier(block("Hurdle", parent, {lane * kLane, 0.5f, z}, {3, 1, 1}, Color::rgb255(240, 200, 40), "KVR-Barrier"),
            TypeFalling::front);
  }
  // A bar with a gap below: roll under it.
  void bar(int lane, float z) {
    barrier(block("Bar", parent, {lane * kLane, 2.3f, z}, {3, 1.8f, 1}, Color::rgb255(210, 50, 50), "KVR-Barrier"),
            TypeFalling::back);
  }
  // A long block 4 high: jump onto it, or run up a ramp.
  void train(int lane, float z, float length, bool skis) {
    auto* info = barrier(block("Train", parent, {lane * kLane, 2, z + length / 2}, {3, 4, length},
                               Color::rgb255(60, 110, 200), "KVR-Barrier"),
                         TypeFalling::backScene);
    info->supportSkis = skis;
  }
  // A slab rising 4 over 10 that the hero runs up onto a train.
  void ramp(int lane, float z) {
    const float rise = 4, run = 10, thick = 1;
    const float angle = std::atan2(rise, run);
    const glm::vec3 topMiddle{lane * kLane, rise / 2, z + run / 2};
    // The sloping top has to run from height 0 at z to height 4 at z + 10, so the centre sits half
    // the thickness below the top's middle, along the tilted normal. With an angle of about 21.8
    // degrees that is 0.46 down and 0.19 forward.
    const glm::vec3 centre = topMiddle - thick / 2 * glm::vec3(0, std::cos(angle), -std::sin(angle));
    GameObject* o =
        block("Ramp", parent, centre, {3, thick, std::hypot(rise, run)}, Color::rgb255(240, 140, 40), "KVR-Barrier");
    o->transform().setLocalEulerAngles({-glm::degrees(angle), 0, 0});
    barrier(o, TypeFalling::front)->typeBarrier = TypeBarrier::neverFall;
  }
};

// Walls hang under the track, not under the obstacles, so they do not scroll. They skip barrier()
// and get no BarrierController here.
void sideWall(engine::Transform* track, float side) {
  GameObject* wall = block(side < 0 ? "WallLeft" : "WallRight", track, {side * kWallX, 2.5f, 150}, {1, 5, 400},
                           Color::rgb255(150, 120, 110), "KVR-Barrier");
  auto* info = wall->addComponent<BarrierInformation>();
  info->neverDestroy = true;
  info->isWallLeft = side < 0;
  info->isWallRight = side > 0;
  info->supportSkis = side > 0;  // the right wall can be ridden on a hoverboard
}
}  // namespace

GameObject* BuildTestTrack(engine::Transform* parent) {
  GameObject* track = GameObject::create("TestTrack", parent);
  block("Ground", &track->transform(), {0, -0.5f, 150}, {30, 1, 400}, Color::rgb255(120, 130, 120), "KVR-Terrain");
  sideWall(&track->transform(), -1);
  sideWall(&track->transform(), 1);

  GameObject* moving = GameObject::create("Obstacles", &track->transform());
  Obstacles o{&moving->transform()};
  o.hurdle(0, 50);
  o.bar(-1, 90);
  o.hurdle(1, 90);
  // The ramp ends at z = 140 with its top at 4, exactly where the train of the same height begins.
  o.ramp(1, 130);
  o.train(1, 140, 24, true);
  o.bar(0, 160);
  o.train(-1, 200, 8, false);
  o.hurdle(0, 210);
  o.bar(1, 250);
  o.hurdle(-1, 250);

  auto* scroller = track->addComponent<TestTrackScroller>();
  scroller->SetObstacles(&moving->transform());
  return track;
}
