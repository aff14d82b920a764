/*
 * Puts the game's own hero on flat ground between two walls and moves segments of barriers and
 * coins past him. The constructor defines the layers, builds the fixed boxes and the segments,
 * sets the shared game state to a run in play and only then instantiates the hero. Scroll touches
 * the segments alone. As Modules and the world are global, one track should live at a time, and
 * the destructor returns the status to menu and resets the world.
 */
#include "HeroTrack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/hero/HeroMax.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/BarrierInformation.h"

namespace {
engine::GameObject* box(const char* name, engine::Transform* parent, glm::vec3 at, glm::vec3 size, bool trigger,
                        const char* layer) {
  engine::GameObject* o = engine::GameObject::create(name, parent);
  // A negative result for a name is raised to layer 0.
  o->setLayer(std::max(0, engine::Layers::nameToLayer(layer)));
  o->transform().setLocalPosition(at);
  o->transform().setLocalScale(size);
  o->addComponent<engine::BoxCollider>()->setTrigger(trigger);
  return o;
}
}  // namespace

HeroTrack::HeroTrack(int boxes) {
  // The names must be defined before the first box, which looks its layer up by name.
  engine::Layers::define(8, "KVR-Hero");
  engine::Layers::define(9, "KVR-Barrier");
  engine::Layers::define(10, "KVR-Terrain");
  box("Ground", nullptr, {0, -0.5f, 100}, {30, 1, 400}, false, "KVR-Terrain");
  box("WallLeft", nullptr, {-8.5f, 2.5f, 100}, {1, 5, 400}, false, "KVR-Barrier");
  box("WallRight", nullptr, {8.5f, 2.5f, 100}, {1, 5, 400}, false, "KVR-Barrier");
  boxes_ = 3;
  // The three fixed boxes count towards the total: of 100, 97 remain and make 4 segments of 25,
  // 25, 25 and 22.
  const int segments = (boxes - boxes_ + kBoxesPerSegment - 1) / kBoxesPerSegment;
  for (int s = 0; s < segments; ++s) BuildSegment(s * kSegmentLength, std::min(kBoxesPerSegment, boxes - boxes_));

  Modules::statusGame = StatusGame::play;
  Modules::gameGuide = "NO";
  engine::GameObject* hero = engine::Instantiate(*BuildHeroMaxTemplate());
  Modules::mainCharacter = hero;
  hero_ = hero->getComponent<HeroController>();
}

HeroTrack::~HeroTrack() {
  Modules::statusGame = StatusGame::menu;
  // Lets go of the hero before the world that holds him is reset.
  Modules::mainCharacter.reset();
  engine::World::reset();
}

void HeroTrack::BuildSegment(float z, int count) {
  engine::GameObject* segment = engine::GameObject::create("Segment");
  segment->transform().setPosition({0, 0, z});
  segments_.push_back(segment);
  for (int i = 0; i < count; ++i) {
    // Pieces sit in the middle of equal slots: 25 in 40 units are 1.6 apart, from -19.2 to 19.2. A
    // smaller count spreads over the same length.
    const float along = -kSegmentLength / 2 + (i + 0.5f) * kSegmentLength / count;
    if (i % 2 == 0) {
      // A barrier in an outer lane, its collider on a child of its root.
      engine::GameObject* root = engine::GameObject::create("Barrier", &segment->transform());
      // Even values of i alternate the sides: 0 gives -5, 2 gives 5, 4 gives -5 again.
      root->transform().setLocalPosition({(i % 4 == 0 ? -5.f : 5.f), 0, along});
      box("BarrierBox", &root->transform(), {0, 1, 0}, {3, 2, 1}, false, "KVR-Barrier")
          ->addComponent<BarrierInformation>();
    } else {
      // A coin in his lane: its trigger runs through him.
      box("Coin", &segment->transform(), {0, 1, along}, {0.8f, 0.8f, 0.2f}, true, "Default");
    }
  }
  boxes_ += count;
}

void HeroTrack::Scroll(float distance) {
  const float span = kSegmentLength * static_cast<float>(segments_.size());
  for (engine::GameObject* s : segments_) {
    glm::vec3 p = s->transform().localPosition();
    p.z -= distance;
    // Four segments span 160, so one at -40.5 moves to 119.5. The distance must be below the span,
    // as it is added once.
    if (p.z < -kSegmentLength) p.z += span;
    s->transform().setLocalPosition(p);
  }
}
