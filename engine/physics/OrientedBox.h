#pragma once
// A box in world space: its centre, three unit axes and the half extents
// along them. Every narrow-phase test works on these.
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Aabb.h"

namespace engine {

struct OrientedBox {
  glm::vec3 centre{0};
  glm::mat3 axes{1};  // columns are the box's unit axes
  glm::vec3 half{0.5f};

  static OrientedBox axisAligned(glm::vec3 centre, glm::vec3 size);
  // The box of local centre and size carried by a local-to-world matrix. The
  // matrix's scale goes into the half extents; a shear is dropped.
  static OrientedBox fromMatrix(const glm::mat4& localToWorld, glm::vec3 centre, glm::vec3 size);

  Aabb bounds() const;
  glm::vec3 toLocal(glm::vec3 world) const;
  glm::vec3 toWorld(glm::vec3 local) const;
  bool contains(glm::vec3 world, float tolerance = 0) const;
  // Half the length of the box's shadow on a unit axis.
  float radiusAlong(glm::vec3 axis) const;
  glm::vec3 closestPoint(glm::vec3 world) const;
  float smallestHalfExtent() const;
  OrientedBox translated(glm::vec3 offset) const;
  OrientedBox inflated(float margin) const;
};

}  // namespace engine
