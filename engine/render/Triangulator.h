#pragma once
// Ear clipping for the simple polygons of extruded outlines: small inputs,
// so the plain quadratic method is the clear one.
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace engine {

class Triangulator {
 public:
  static float signedArea(std::span<const glm::vec2> ring);  // > 0 counter-clockwise
  // Index triples into a counter-clockwise ring; fewer triangles when the
  // ring crosses itself (the rest is dropped rather than drawn wrong).
  static std::vector<std::uint32_t> triangulate(std::span<const glm::vec2> ring);
};

}  // namespace engine
