#pragma once
// Two boxes seen through their separating axes (three face normals of each
// and the nine edge cross products): how far their shadows overlap on each.
// Built once per pair; the touching test, the contact normal and the push-out
// all read the same numbers.
#include <array>
#include <glm/vec3.hpp>

#include "engine/physics/OrientedBox.h"

namespace engine {

class BoxPair {
 public:
  BoxPair(const OrientedBox& self, const OrientedBox& other);

  // Least overlap over all axes: positive while the boxes interpenetrate,
  // minus the widest gap found once they are apart.
  float penetration() const { return axes_[least_].overlap; }
  bool touching(float margin) const { return penetration() > -margin; }
  // Axis of least overlap, pointing from the other box toward self. Face
  // normals win near-ties so that a box resting on another reports its face.
  glm::vec3 normal() const { return axes_[least_].direction; }
  // Move of self that ends the overlap along the contact normal using only
  // the axes marked 1 in `movable` (z never). A normal that lies almost along
  // z gives no push: a box the world carries into the body's front is the
  // game's to judge, not something to shove the body sideways or up for.
  // Zero as well when the overlap is within the slop.
  glm::vec3 push(float slop = 0, glm::vec3 movable = {1, 1, 0}) const;

 private:
  struct Axis {
    glm::vec3 direction;  // unit, from other toward self
    float overlap;
  };
  void addAxis(glm::vec3 axis, const OrientedBox& self, const OrientedBox& other);
  void pickLeast();

  std::array<Axis, 15> axes_{};
  int count_ = 0;
  int faceCount_ = 0;
  int least_ = 0;
};

}  // namespace engine
