#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiRect.h"

#include <array>
#include <vector>

namespace engine {

// One vertex of a widget in its local space. uv (0,0) is the texture's top-left.
struct UiVertex {
  glm::vec2 position{0};
  glm::vec2 uv{0};
  Color color;
};

// Corners in the overlay's order: bottom-left, bottom-right, top-right, top-left.
using UiQuad = std::array<UiVertex, 4>;

// What a widget draws, before vertex tints and the move to the screen.
struct UiMesh {
  std::vector<UiQuad> quads;

  // `uvTopLeft`/`uvBottomRight` pick the texture part shown upright.
  void addRect(const UiRect& rect, Color color, glm::vec2 uvTopLeft = {0, 0}, glm::vec2 uvBottomRight = {1, 1});
  // A triangle, as a quad whose last corner repeats the third.
  void addTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
  // The smallest rectangle around every vertex (empty mesh: a zero rect).
  UiRect bounds() const;
};

}  // namespace engine
