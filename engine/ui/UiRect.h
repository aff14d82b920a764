#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle in some widget's local space (y up).
struct UiRect {
  glm::vec2 min{0};
  glm::vec2 max{0};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // The point at normalised position `at` ((0,0) bottom-left, (1,1) top-right).
  glm::vec2 pointAt(glm::vec2 at) const { return min + size() * at; }
  bool operator==(const UiRect&) const = default;
};

}  // namespace engine
