/*
 * Keeps one slot per registered box; the slot's index is stored on the collider and doubles as its
 * id in the broad phase. sync walks the slots and hands the stale ones to place, which updates the
 * placement, the owning body and the broad phase. It also rebuilds the list of body and box pairs
 * that followBody and shapesOf read. An added box reaches the broad phase at the next sync, while
 * a removed one leaves it at once.
 */
#include "engine/physics/ColliderRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Climbs from the box's transform towards the root, so the nearest ancestor with a body wins. Null
// means that the box moves with no body.
Rigidbody* owningBody(const Transform& t, const std::vector<Rigidbody*>& bodies) {
  for (const Transform* at = &t; at; at = at->parent())
    for (Rigidbody* b : bodies)
      if (&b->transform() == at) return b;
  return nullptr;
}

}  // namespace

void ColliderRegistry::add(BoxCollider& collider) {
  // A collider that already holds a slot keeps it, so a second add changes nothing.
  if (collider.registrySlot().index != RegistrySlot::kNone) return;
  Id id;
  if (free_.empty()) {
    id = static_cast<Id>(entries_.size());
    entries_.emplace_back();
  } else {
    id = free_.back();
    free_.pop_back();
  }
  entries_[id] = ColliderEntry{};
  entries_[id].collider = &collider;
  entries_[id].transform = &collider.transform();
  collider.registrySlot().index = id;
  dirty_ = true;
}

void ColliderRegistry::remove(BoxCollider& collider) {
  Id id = collider.registrySlot().index;
  // The index must be in range and its slot must point back at this collider, or another box's
  // slot would be freed.
  if (id == RegistrySlot::kNone || id >= entries_.size() || entries_[id].collider != &collider) return;
  broad_.remove(id);
  entries_[id] = ColliderEntry{};
  free_.push_back(id);
  collider.registrySlot().index = RegistrySlot::kNone;
  dirty_ = true;
}

void ColliderRegistry::clear() {
  // The world has already dropped the colliders without hooks; only forget them.
  entries_.clear();
  free_.clear();
  broad_ = SweepAndPrune{};
  bodyShapes_.clear();
  dirty_ = true;
}

void ColliderRegistry::sync(const std::vector<Rigidbody*>& bodies, std::uint64_t bodiesVersion) {
  bool still = clock_.unchangedSinceLast();
  if (still && !dirty_ && syncedBodies_ == bodiesVersion) return;
  dirty_ = false;
  syncedBodies_ = bodiesVersion;
  // Rebuilt in full, because boxes that need no new placement must still be listed with their
  // body.
  bodyShapes_.clear();
  for (ColliderEntry& e : entries_) {
    if (!e.collider) continue;
    std::uint64_t stamp = e.transform->changeStamp();
    if (!e.placed || stamp != e.stamp || e.shapeVersion != e.collider->shapeVersion() ||
        e.bodiesVersion != bodiesVersion) {
      e.stamp = stamp;
      place(e, bodies, bodiesVersion);
    }
    if (e.body) bodyShapes_.emplace_back(e.body, e.collider->registrySlot().index);
  }
}

void ColliderRegistry::followBody(const Rigidbody& body) {
  for (const auto& [owner, id] : bodyShapes_) {
    ColliderEntry& e = entries_[id];
    if (owner != &body || !e.collider) continue;
    // Storing the new stamp keeps the next sync from placing this box again for the same move.
    // shapeVersion stays as it was, so a pending reshape is still noticed there.
    e.stamp = e.transform->changeStamp();
    e.placement.update(*e.transform, e.collider->center(), e.collider->size(), false);
    broad_.update(id, e.bounds());
  }
}

void ColliderRegistry::place(ColliderEntry& e, const std::vector<Rigidbody*>& bodies, std::uint64_t bodiesVersion) {
  // Must be worked out before the next line overwrites shapeVersion, or the reshape would go
  // unseen.
  bool reshaped = !e.placed || e.shapeVersion != e.collider->shapeVersion();
  e.shapeVersion = e.collider->shapeVersion();
  bool rebuilt = e.placement.update(*e.transform, e.collider->center(), e.collider->size(), reshaped);
  // A move never changes which body a box belongs to; a new parent or a
  // body added or removed may.
  if (rebuilt || e.bodiesVersion != bodiesVersion) e.body = owningBody(*e.transform, bodies);
  e.bodiesVersion = bodiesVersion;
  e.placed = true;
  broad_.update(e.collider->registrySlot().index, e.bounds());
}

const std::vector<ColliderRegistry::Id>& ColliderRegistry::candidates(const Aabb& area) {
  found_.clear();
  broad_.query(area, found_);
  return found_;
}

// A box removed since the last sync may still be paired with the body; its empty slot is passed
// over.
std::vector<ColliderRegistry::Id> ColliderRegistry::shapesOf(const Rigidbody& body) const {
  std::vector<Id> out;
  for (const auto& [owner, id] : bodyShapes_)
    if (owner == &body && entries_[id].collider) out.push_back(id);
  return out;
}

}  // namespace engine
