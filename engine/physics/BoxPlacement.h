#pragma once
// Where a box is in the world, worked out from its transform chain (its
// object up to the root) and kept up to date cheaply. When only positions
// along the chain changed since last time, as when a segment scrolls or a
// barrier slides, the axes and extents still hold and only the centre is
// recomputed; any other change rebuilds the whole placement.
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/physics/Aabb.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class Transform;

class BoxPlacement {
 public:
  // Brings the placement up to date with the transform chain; `reshaped`
  // forces a rebuild (the box's own centre or size changed). True when it
  // was rebuilt, which a new parent anywhere on the chain also causes.
  bool update(const Transform& t, glm::vec3 center, glm::vec3 size, bool reshaped);

  const OrientedBox& box() const { return box_; }
  const Aabb& bounds() const { return bounds_; }

 private:
  struct Level {
    const Transform* transform;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
    glm::mat3 parentLinear;  // the parent's rotation and scale in world space
    bool parentIsIdentity;
  };

  // Deeper chains are rare; they are simply rebuilt on every change.
  static constexpr int kKeptLevels = 6;

  bool onlyPositionsMoved(const Transform& t);
  void rebuild(const Transform& t, glm::vec3 center, glm::vec3 size);
  void placeCentre();

  std::array<Level, kKeptLevels> chain_{};  // the box's own transform first, the root last
  int depth_ = 0;                           // 0 while not kept
  glm::vec3 centreOffset_{0};               // from the object's origin to the box centre, in world space
  OrientedBox box_;
  Aabb bounds_;
  glm::vec3 extent_{0};  // half size of the bounds
};

}  // namespace engine
