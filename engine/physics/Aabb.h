#pragma once
// An axis-aligned box in world space: the currency of the broad phase and of
// the bounds the game tests positions against. Inline: the broad phase runs
// these on every box every step.
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Aabb {
  glm::vec3 min{0};
  glm::vec3 max{0};

  static Aabb around(glm::vec3 centre, glm::vec3 halfExtents) { return {centre - halfExtents, centre + halfExtents}; }

  bool overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  bool contains(glm::vec3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  Aabb merged(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  Aabb expanded(float margin) const { return {min - glm::vec3(margin), max + glm::vec3(margin)}; }
  glm::vec3 centre() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
};

}  // namespace engine
