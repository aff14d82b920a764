/*
 * Bends view-space points by the square of their depth past each bias.
 */
#include "engine/render/CurvedWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec3 CurvedWorld::apply(glm::vec3 p) const {
  if (!enabled) return p;
  const float depth = -p.z;
  const float tx = std::max(0.f, depth - xBias), ty = std::max(0.f, depth - yBias);
  return {p.x + xBend * tx * tx * kScale, p.y + yBend * ty * ty * kScale, p.z};
}

// Adding both axes never understates the diagonal move. With xBend -2, xBias 20 and yBend 0, depth
// 70 gives 2 * 50 * 50 * 0.001 = 5.
float CurvedWorld::reachAt(float depth) const {
  if (!enabled) return 0.f;
  const float tx = std::max(0.f, depth - xBias), ty = std::max(0.f, depth - yBias);
  return std::abs(xBend) * tx * tx * kScale + std::abs(yBend) * ty * ty * kScale;
}

}  // namespace engine
