/*
 * Caches a box's world placement together with the chain of transforms above it. When only
 * positions in that chain have changed, update re-adds the offsets and keeps the orientation and
 * extents; otherwise it rebuilds everything. Its result tells the caller whether a rebuild took
 * place.
 */
#include "engine/physics/BoxPlacement.h"

#include <glm/matrix.hpp>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// Scaling the columns applies the scale before the rotation, along the object's own axes.
glm::mat3 linearOf(const glm::quat& rotation, glm::vec3 scale) {
  glm::mat3 m = glm::mat3_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  return m;
}

}  // namespace

bool BoxPlacement::update(const Transform& t, glm::vec3 center, glm::vec3 size, bool reshaped) {
  if (!reshaped && onlyPositionsMoved(t)) {
    placeCentre();
    return false;
  }
  rebuild(t, center, size);
  return true;
}

bool BoxPlacement::onlyPositionsMoved(const Transform& t) {
  // Zero depth means no chain is kept, either before the first build or because the hierarchy was
  // too deep, so each update rebuilds.
  if (depth_ == 0) return false;
  const Transform* at = &t;
  for (int i = 0; i < depth_; ++i) {
    Level& level = chain_[i];
    if (at != level.transform || at->localRotation() != level.rotation || at->localScale() != level.scale) return false;
    level.position = at->localPosition();
    at = at->parent();
  }
  // The walk must end where the cached chain ended; a parent added above the old root forces a
  // rebuild.
  return at == nullptr;
}

void BoxPlacement::rebuild(const Transform& t, glm::vec3 center, glm::vec3 size) {
  depth_ = 0;
  for (const Transform* at = &t; at; at = at->parent()) {
    if (depth_ == kKeptLevels) {
      depth_ = 0;
      box_ = OrientedBox::fromMatrix(t.localToWorldMatrix(), center, size);
      bounds_ = box_.bounds();
      return;
    }
    chain_[depth_++] = {at, at->localPosition(), at->localRotation(), at->localScale(), glm::mat3(1), true};
  }
  // World linear parts top-down: each level's parent is the one after it.
  glm::mat3 linear(1);
  for (int i = depth_ - 1; i >= 0; --i) {
    chain_[i].parentLinear = linear;
    chain_[i].parentIsIdentity = linear == glm::mat3(1);
    linear = linear * linearOf(chain_[i].rotation, chain_[i].scale);
  }
  box_ = OrientedBox::fromMatrix(glm::mat4(linear), center, size);
  // Fixed until the next rebuild, like the extent below, which is why placeCentre needs only
  // positions.
  centreOffset_ = linear * center;
  extent_ = box_.bounds().size() * 0.5f;
  placeCentre();
}

void BoxPlacement::placeCentre() {
  // The object's world position is the sum of each level's offset carried
  // through its parent's rotation and scale.
  glm::vec3 origin(0);
  // An object at x = 1 under a root at x = 10 with scale 2 lands at 2 + 10 = 12.
  for (int i = 0; i < depth_; ++i) {
    const Level& level = chain_[i];
    origin += level.parentIsIdentity ? level.position : level.parentLinear * level.position;
  }
  box_.centre = origin + centreOffset_;
  bounds_ = Aabb::around(box_.centre, extent_);
}

}  // namespace engine
