#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// The visible part of a partly filled image, with UVs that keep the sprite
// in place (an emptying bar shows less of the picture, not a squeezed one).
struct FillGeometry {
  UiRect rect;
  glm::vec2 uvTopLeft;
  glm::vec2 uvBottomRight;
  Color color;

  void linear(UiMesh& mesh, bool horizontal, bool fromFarEnd, float amount) const;
  // Sweeps `amount` of a full turn from the middle of the `origin` side,
  // measured on the rectangle as if it were square.
  void radial(UiMesh& mesh, FillOrigin origin, bool clockwise, float amount) const;

 private:
  // `at`: (0,0) the rectangle's bottom-left, (1,1) its top-right.
  UiVertex vertexAt(glm::vec2 at) const;
};

}  // namespace engine
