/*
 * Draws a sprite whole or partly filled. The full quad is handled here, and partial shapes are
 * left to FillGeometry, which gets the same rectangle, texture coordinates and colour.
 */
#include "engine/ui/Image.h"

#include "engine/ui/detail/FillGeometry.h"

#include <algorithm>

namespace engine {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::buildMesh(UiMesh& mesh, const UiRect& rect, float) {
  const FillGeometry geometry{rect, sprite.uvTopLeft, sprite.uvBottomRight, effectiveColor()};
  // A full fill needs no cutting, so it shares the simple path whatever the method.
  if (type == ImageType::Simple || fillAmount_ >= 1) {
    mesh.addRect(rect, geometry.color, sprite.uvTopLeft, sprite.uvBottomRight);
    return;
  }
  if (fillAmount_ <= 0) return;
  switch (fillMethod) {
    // Any origin other than Right fills from the left; likewise, a vertical fill treats all but
    // Top as Bottom.
    case FillMethod::Horizontal: geometry.linear(mesh, true, fillOrigin == FillOrigin::Right, fillAmount_); break;
    case FillMethod::Vertical: geometry.linear(mesh, false, fillOrigin == FillOrigin::Top, fillAmount_); break;
    case FillMethod::Radial360: geometry.radial(mesh, fillOrigin, fillClockwise, fillAmount_); break;
  }
}

}  // namespace engine
