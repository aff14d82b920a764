/*
 * Recolours a mesh vertex by vertex: modify measures how far each one lies along the chosen axis
 * of the mesh's bounds, and ColorAt turns that fraction into the blended tint.
 */
#include "game/effects/Gradient.h"

#include <algorithm>

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

engine::Color Gradient::ColorAt(float fraction) const {
  // Offset is added before the clamp, so a large or negative one saturates at an end colour.
  const float t = std::clamp(fraction + Offset, 0.f, 1.f);
  return {lerp(StartColor.r, EndColor.r, t), lerp(StartColor.g, EndColor.g, t), lerp(StartColor.b, EndColor.b, t),
          lerp(StartColor.a, EndColor.a, t)};
}

void Gradient::modify(engine::UiMesh& mesh, const engine::UiRect&) {
  if (mesh.quads.empty()) return;
  const engine::UiRect bounds = mesh.bounds();
  const bool vertical = GradientType == Type::Vertical;
  const float extent = vertical ? bounds.size().y : bounds.size().x;
  for (engine::UiQuad& quad : mesh.quads)
    for (engine::UiVertex& v : quad) {
      // Measured from the top for vertical (y grows upward), from the left otherwise.
      const float along = vertical ? bounds.max.y - v.position.y : v.position.x - bounds.min.x;
      // In a graphic 40 high, a vertex 10 below the top gets 0.25. A graphic with no extent takes
      // the start edge's tint.
      const engine::Color tint = ColorAt(extent > 0 ? along / extent : 0.f);
      v.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
    }
}
