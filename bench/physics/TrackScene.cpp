/*
 * Builds a scrolling track of box colliders and a hero with a rigidbody from engine objects, for
 * physics benchmarks to step. The constructor splits the requested box count over segments, and
 * buildSegment parents each box to its segment's root. That lets scroll move a whole segment by
 * changing one transform. The running total in boxes_ ties the two together: it tells the
 * constructor how many boxes are still to be made.
 */
#include "TrackScene.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::bench {
namespace {

GameObject* addBox(const char* name, Transform& parent, glm::vec3 at, glm::vec3 size, bool trigger, int layer) {
  GameObject* o = GameObject::create(name, &parent);
  o->setLayer(layer);
  o->transform().setLocalPosition(at);
  o->transform().setLocalScale(size);
  o->addComponent<BoxCollider>()->setTrigger(trigger);
  return o;
}

}  // namespace

TrackScene::TrackScene(int boxes) {
  // Rounds up so a remainder gets its own segment: 100 boxes make 4 segments of 30, 30, 30 and 10.
  int segments = (boxes + kBoxesPerSegment - 1) / kBoxesPerSegment;
  for (int s = 0; s < segments; ++s) buildSegment(s * kSegmentLength, std::min(kBoxesPerSegment, boxes - boxes_));

  hero_ = GameObject::create("Hero");
  hero_->setLayer(8);
  hero_->addComponent<Rigidbody>()->setConstraints(FreezePositionZ | FreezeRotation);
  GameObject* box = GameObject::create("myCollider", &hero_->transform());
  box->setLayer(8);
  // Centred one unit up and two tall, the box spans y 0 to 2, so the hero's origin is at his feet
  // and level with the top of the ground.
  box->transform().setLocalPosition({0, 1, 0});
  box->transform().setLocalScale({1, 2, 1});
  box->addComponent<BoxCollider>();
}

void TrackScene::buildSegment(float z, int boxes) {
  GameObject* segment = GameObject::create("Segment");
  segment->transform().setPosition({0, 0, z});
  segments_.push_back(segment);
  Transform& root = segment->transform();
  int made = 0;
  // Checked before each box, so a short last segment stops exactly at its share, even before the
  // walls.
  auto room = [&] { return made < boxes; };
  if (room()) addBox("Ground", root, {0, -0.5f, 0}, {16, 1, kSegmentLength}, false, 10), ++made;
  if (room()) addBox("WallLeft", root, {-8.5f, 2, 0}, {1, 5, kSegmentLength}, false, 9), ++made;
  if (room()) addBox("WallRight", root, {8.5f, 2, 0}, {1, 5, kSegmentLength}, false, 9), ++made;
  for (int i = 0; room(); ++i) {
    // The lanes for i = 0, 1, 2 are -5, 0 and 5, which puts the barriers at -5 and the coins in
    // the other two.
    float lane = static_cast<float>(i % 3 - 1) * 5;
    float along = -kSegmentLength / 2 + 1 + static_cast<float>(i) * (kSegmentLength - 2) / kBoxesPerSegment;
    if (i % 3 == 0) {
      // A barrier group: the collider sits on a child of the barrier's root.
      GameObject* barrier = GameObject::create("Barrier", &root);
      barrier->transform().setLocalPosition({lane, 0, along});
      addBox("BarrierBox", barrier->transform(), {0, 1, 0}, {2, 2, 1}, false, 9);
    } else {
      addBox("Coin", root, {lane, 1, along}, {0.8f, 0.8f, 0.2f}, true, 0);
    }
    // A barrier counts as one box, since its root carries no collider.
    ++made;
  }
  boxes_ += made;
}

void TrackScene::scroll(float distance) {
  float span = kSegmentLength * static_cast<float>(segments_.size());
  for (GameObject* s : segments_) {
    glm::vec3 p = s->transform().localPosition();
    p.z -= distance;
    // With 4 segments the span is 120, so one at -30.4 goes to 89.6 and the spacing is kept. The
    // span is added once per call, so the distance must stay below it.
    if (p.z < -kSegmentLength) p.z += span;
    s->transform().setLocalPosition(p);
  }
}

}  // namespace engine::bench
