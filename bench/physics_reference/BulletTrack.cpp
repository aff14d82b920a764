/*
 * Holds a track of boxes and one dynamic hero body in a Bullet world, so that its step can be
 * timed against another engine's. Boxes are stored as pieces relative to a segment, and segmentZ_
 * holds where each segment is. Scrolling changes those few values and then writes the transform of
 * every piece; step advances the simulation and runs the queries on the result. A segment's entry
 * in segmentZ_ must exist before its boxes are added, because adding a box also places it.
 */
#include "BulletTrack.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace bench {
namespace {
// These repeat the constants of TrackScene and have to stay equal to them, or the two engines
// would be timed on different tracks.
constexpr float kSegmentLength = 30;
constexpr int kBoxesPerSegment = 30;
}  // namespace

// The order of members matters: the dispatcher needs the configuration, and the world needs all
// four before it. Destruction runs in reverse, so the objects and shapes go before the world that
// points to them, which is why ~BulletTrack takes the objects out first.
struct BulletTrack::World {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::unique_ptr<btDefaultMotionState> heroMotion;
  btRigidBody* hero = nullptr;
  // The sphere is a probe for contactTest and is never added to the world, so the simulation does
  // not collide with it.
  btSphereShape around{14};
  btCollisionObject aroundObject;
};

BulletTrack::BulletTrack(int boxes) : world_(std::make_unique<World>()) {
  world_->world.setGravity({0, -9.81f * 3, 0});
  const int segments = (boxes + kBoxesPerSegment - 1) / kBoxesPerSegment;
  int made = 0;
  for (int s = 0; s < segments; ++s) {
    segmentZ_.push_back(s * kSegmentLength);
    const int here = std::min(kBoxesPerSegment, boxes - made);
    int n = 0;
    auto room = [&] { return n < here; };
    if (room()) addBox(s, 0, -0.5f, 0, 16, 1, kSegmentLength, false), ++n;
    if (room()) addBox(s, -8.5f, 2, 0, 1, 5, kSegmentLength, false), ++n;
    if (room()) addBox(s, 8.5f, 2, 0, 1, 5, kSegmentLength, false), ++n;
    for (int i = 0; room(); ++i, ++n) {
      const float lane = static_cast<float>(i % 3 - 1) * 5;
      const float along = -kSegmentLength / 2 + 1 + static_cast<float>(i) * (kSegmentLength - 2) / kBoxesPerSegment;
      if (i % 3 == 0)
        addBox(s, lane, 1, along, 2, 2, 1, false);
      else
        addBox(s, lane, 1, along, 0.8f, 0.8f, 0.2f, true);
    }
    made += n;
  }
  // btBoxShape takes half extents, so this is a 1 x 2 x 1 box; with its centre at y 1 its
  // underside meets the top of the ground at y 0.
  auto shape = std::make_unique<btBoxShape>(btVector3(0.5f, 1, 0.5f));
  btTransform start;
  start.setIdentity();
  start.setOrigin({0, 1, 0});
  world_->heroMotion = std::make_unique<btDefaultMotionState>(start);
  btVector3 inertia(0, 0, 0);
  shape->calculateLocalInertia(1, inertia);
  auto hero = std::make_unique<btRigidBody>(1, world_->heroMotion.get(), shape.get(), inertia);
  hero->setLinearFactor({1, 1, 0});  // the hero stays in the plane of the lanes
  hero->setAngularFactor(0);
  // A body at rest would otherwise fall asleep, and the still track would then cost less than a
  // real step.
  hero->setActivationState(DISABLE_DEACTIVATION);
  world_->hero = hero.get();
  // The world keeps only the raw pointer. Moving the unique_ptr into objects below leaves the body
  // at the same address.
  world_->world.addRigidBody(hero.get());
  world_->shapes.push_back(std::move(shape));
  world_->objects.push_back(std::move(hero));
  world_->aroundObject.setCollisionShape(&world_->around);
}

BulletTrack::~BulletTrack() {
  for (auto& o : world_->objects) world_->world.removeCollisionObject(o.get());
}

void BulletTrack::addBox(int segment, float x, float y, float z, float sx, float sy, float sz, bool trigger) {
  auto shape = std::make_unique<btBoxShape>(btVector3(sx / 2, sy / 2, sz / 2));
  // Mass 0 makes a body that forces do not move; the kinematic flag then marks it as one moved by
  // hand.
  auto body = std::make_unique<btRigidBody>(0, nullptr, shape.get());
  body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                          (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  body->setActivationState(DISABLE_DEACTIVATION);
  world_->world.addRigidBody(body.get());
  pieces_.push_back({body.get(), segment, x, y, z});
  place(pieces_.back());
  world_->shapes.push_back(std::move(shape));
  world_->objects.push_back(std::move(body));
}

void BulletTrack::place(const Piece& p) {
  btTransform t;
  t.setIdentity();
  t.setOrigin({p.x, p.y, p.z + segmentZ_[p.segment]});
  p.object->setWorldTransform(t);
  // Bullet derives a kinematic body's velocity from the difference between these two transforms.
  // Setting both makes a scrolled box count as having none, so it does not drag the hero along by
  // friction.
  static_cast<btRigidBody*>(p.object)->setInterpolationWorldTransform(t);
}

void BulletTrack::scroll(float distance) {
  const float span = kSegmentLength * static_cast<float>(segmentZ_.size());
  for (float& z : segmentZ_) {
    z -= distance;
    // Ten segments span 300, so one at -30.6 reappears at 269.4.
    if (z < -kSegmentLength) z += span;
  }
  for (const Piece& p : pieces_) place(p);
}

int BulletTrack::step() {
  btDiscreteDynamicsWorld& w = world_->world;
  // Zero substeps tells Bullet to take one step of exactly 0.02 s, with no time carried over
  // between calls.
  w.stepSimulation(0.02f, 0);
  // The body's origin is its centre, at 1 when standing, so the rays start at about y 1.5, as they
  // do from the feet-based hero of TrackScene.
  const btVector3 from = world_->hero->getWorldTransform().getOrigin() + btVector3(0, 0.5f, 0);
  int found = 0;
  for (float dir : {-1.f, 1.f}) {
    btCollisionWorld::ClosestRayResultCallback ray(from, from + btVector3(0, dir * 1000, 0));
    w.rayTest(from, from + btVector3(0, dir * 1000, 0), ray);
    found += ray.hasHit();
  }
  // Counts contact points rather than objects, so one box can add several to the result.
  struct Count : btCollisionWorld::ContactResultCallback {
    int hits = 0;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      ++hits;
      return 0;
    }
  } around;
  btTransform at;
  at.setIdentity();
  at.setOrigin(from);
  world_->aroundObject.setWorldTransform(at);
  w.contactTest(&world_->aroundObject, around);
  return found + around.hits;
}

}  // namespace bench
