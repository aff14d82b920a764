#pragma once
// Every enabled BoxCollider of the running scene with its placement in world
// space, kept in step with the transforms and indexed by the broad phase.
// A box is re-placed only when its transform (or an ancestor), its own shape
// or the set of bodies changed since it was last placed; when no transform
// moved at all, nothing is even looked at.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/BoxPlacement.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/SweepAndPrune.h"
#include "engine/physics/TransformClock.h"

namespace engine {

class BoxCollider;
class Rigidbody;
class Transform;

struct ColliderEntry {
  BoxCollider* collider = nullptr;  // null while the slot is free
  Transform* transform = nullptr;
  Rigidbody* body = nullptr;  // the body this box moves with, if any
  BoxPlacement placement;
  std::uint64_t stamp = 0;
  std::uint64_t shapeVersion = 0;
  std::uint64_t bodiesVersion = 0;
  bool placed = false;

  const OrientedBox& box() const { return placement.box(); }
  const Aabb& bounds() const { return placement.bounds(); }
};

class ColliderRegistry {
 public:
  using Id = std::uint32_t;

  void add(BoxCollider& collider);
  void remove(BoxCollider& collider);
  void reshaped() { dirty_ = true; }
  void clear();

  // Brings placements, owning bodies and the broad phase up to date.
  void sync(const std::vector<Rigidbody*>& bodies, std::uint64_t bodiesVersion);
  // After a step moved the body: its boxes follow, and since nothing else
  // could move meanwhile, the registry is up to date again.
  void followBody(const Rigidbody& body);
  void settle() { clock_.settle(); }

  const ColliderEntry& entry(Id id) const { return entries_[id]; }
  // Ids of boxes whose bounds overlap the area; valid until the next call.
  const std::vector<Id>& candidates(const Aabb& area);
  // Ids of the boxes that move with the body, as of the last sync.
  std::vector<Id> shapesOf(const Rigidbody& body) const;

 private:
  void place(ColliderEntry& e, const std::vector<Rigidbody*>& bodies, std::uint64_t bodiesVersion);

  std::vector<ColliderEntry> entries_;
  std::vector<Id> free_;
  SweepAndPrune broad_;
  std::vector<Id> found_;
  std::vector<std::pair<const Rigidbody*, Id>> bodyShapes_;
  TransformClock clock_;
  std::uint64_t syncedBodies_ = 0;
  bool dirty_ = true;  // boxes added, removed or reshaped since the last sync
};

}  // namespace engine
