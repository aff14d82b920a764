#pragma once
// Where two boxes overlap, measured in the first box's own frame: the bounds
// of their intersection along the first box's axes. Its centre is the contact
// point the game classifies against the hero's box.
#include <optional>

#include "engine/physics/Aabb.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class OverlapRegion {
 public:
  // Bounds in self's local frame (relative to its centre, along its axes);
  // empty when the boxes do not intersect.
  static std::optional<Aabb> inFrameOf(const OrientedBox& self, const OrientedBox& other);

 private:
  static bool aligned(const OrientedBox& self, const OrientedBox& other);
  static std::optional<Aabb> alignedOverlap(const OrientedBox& self, const OrientedBox& other);
  static std::optional<Aabb> clippedOverlap(const OrientedBox& self, const OrientedBox& other);
};

}  // namespace engine
