#pragma once
// The curved-world bend: the far scene sinks or rises and swings left or
// right, the farther the more, while the near scene stays true. Applied
// in the vertex shader in view space, so it follows whichever camera draws:
//
//   d = depth ahead of the camera
//   x += xBend * max(0, d - xBias)^2 / 1000
//   y += yBend * max(0, d - yBias)^2 / 1000
//
// xBend, yBend: a bend of 1 moves a point 100 m past its bias by 10 m
//   (positive: right / up, negative: left / down).
// xBias, yBias: metres ahead of the camera where each bend starts.
// Normals are not bent: the bend is a look, not geometry. Only corners move,
// so a long face bends as a straight chord: build anything longer than a
// few metres from several pieces (Shapes::plane takes a cell count).
#include <glm/vec3.hpp>

namespace engine {

struct CurvedWorld {
  bool enabled = false;
  float xBend = 0.f;
  float yBend = 0.f;
  float xBias = 0.f;
  float yBias = 0.f;

  static constexpr float kScale = 0.001f;
  // A view-space point (camera looking down -z) after the bend.
  glm::vec3 apply(glm::vec3 viewPoint) const;
  // The largest move a point at this depth can make, for culling.
  float reachAt(float depth) const;
  bool operator==(const CurvedWorld&) const = default;
};

}  // namespace engine
