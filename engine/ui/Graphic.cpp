/*
 * Supplies the default look, one plain rectangle in the widget's colour multiplied by its tint.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::effectiveColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

void Graphic::buildMesh(UiMesh& mesh, const UiRect& rect, float) { mesh.addRect(rect, effectiveColor()); }

}  // namespace engine
