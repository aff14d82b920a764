/*
 * Moves the obstacles under one parent along z while a run is on. started() records where each
 * child stood, frame() shifts and wraps them, and Restore() puts them back by index on the first
 * menu frame after a run, so the children must keep their order.
 */
#include "TestTrackScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/state/Modules.h"

void TestTrackScroller::SetObstacles(engine::Transform* parent) { obstacles_ = parent; }

float TestTrackScroller::Speed() const { return numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse; }

void TestTrackScroller::started() {
  start_.clear();
  if (!obstacles_) return;
  for (engine::Transform* o : obstacles_->children()) start_.push_back(o->localPosition());
}

void TestTrackScroller::Restore() {
  if (!obstacles_) return;
  const auto& list = obstacles_->children();
  for (std::size_t i = 0; i < list.size() && i < start_.size(); ++i) {
    list[i]->setLocalPosition(start_[i]);
    list[i]->gameObject().setActive(true);
  }
}

void TestTrackScroller::frame() {
  if (Modules::statusGame == StatusGame::menu) {
    if (!atStart_) Restore();
    atStart_ = true;
    return;
  }
  if (Modules::statusGame != StatusGame::play || !obstacles_) return;
  atStart_ = false;
  const float d = Speed() * engine::Time::deltaTime();
  for (engine::Transform* o : obstacles_->children()) {
    glm::vec3 p = o->localPosition();
    p.z -= d;
    // The far end decides, so long blocks stay until wholly past: a train 24 long centred at -38
    // ends at -26, below -25, and goes to 262.
    if (p.z + o->localScale().z * 0.5f < behindHero) {
      p.z += loopLength;
      o->gameObject().setActive(true);  // cleared by a revive on the last lap
    }
    o->setLocalPosition(p);
  }
}
