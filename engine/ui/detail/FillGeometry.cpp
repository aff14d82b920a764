/*
 * Cuts a rectangle down to its filled part and appends that to a mesh. A linear fill is one quad;
 * a radial fill is a fan of triangles around the centre. Both place their corners through
 * vertexAt, which derives position and uv from the same normalised point, so the picture does not
 * move as the amount changes.
 */
#include "engine/ui/detail/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

// Where a ray from the centre at `degrees` leaves the [-1, 1] square.
glm::vec2 onSquare(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const glm::vec2 direction{std::cos(radians), std::sin(radians)};
  // Scaling the larger component to 1 puts the point on an edge: 30 degrees gives (0.87, 0.5),
  // which becomes (1, 0.58). The direction has unit length, so the divisor is never zero.
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

float startAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom: return -90;
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
  }
  return -90;
}

}  // namespace

UiVertex FillGeometry::vertexAt(glm::vec2 at) const {
  const glm::vec2 uv{uvTopLeft.x + at.x * (uvBottomRight.x - uvTopLeft.x),
                     uvBottomRight.y + at.y * (uvTopLeft.y - uvBottomRight.y)};
  return {rect.pointAt(at), uv, color};
}

void FillGeometry::linear(UiMesh& mesh, bool horizontal, bool fromFarEnd, float amount) const {
  // A horizontal fill of 0.25 covers x from 0 to 0.25, or from 0.75 to 1 when it starts at the far
  // end.
  glm::vec2 from{0, 0}, to{1, 1};
  const int axis = horizontal ? 0 : 1;
  if (fromFarEnd)
    from[axis] = 1 - amount;
  else
    to[axis] = amount;
  const UiVertex bl = vertexAt(from), tr = vertexAt(to);
  const UiVertex br = vertexAt({to.x, from.y}), tl = vertexAt({from.x, to.y});
  mesh.quads.push_back({bl, br, tr, tl});
}

void FillGeometry::radial(UiMesh& mesh, FillOrigin origin, bool clockwise, float amount) const {
  const float start = startAngle(origin);
  const float sweep = 360 * amount * (clockwise ? -1.0f : 1.0f);
  // The outline follows the square's edges: the sweep's ends plus every corner between.
  std::vector<float> angles{start};
  const float step = clockwise ? -90.0f : 90.0f;
  // Corners lie at 45 degrees plus multiples of 90. From the bottom (-90) the first one is -135
  // clockwise and -45 the other way.
  float corner = clockwise ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
  if (corner == start) corner += step;
  // Half a turn clockwise from -90 passes -135 and -225 and ends at -270, giving three triangles.
  // The strict comparison keeps a corner that coincides with the end from being added twice.
  for (; std::abs(corner - start) < std::abs(sweep); corner += step) angles.push_back(corner);
  angles.push_back(start + sweep);

  const UiVertex centre = vertexAt({0.5f, 0.5f});
  auto outline = [&](float degrees) { return vertexAt((onSquare(degrees) + glm::vec2(1)) * 0.5f); };
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    mesh.addTriangle(centre, outline(angles[i]), outline(angles[i + 1]));
  }
}

}  // namespace engine
