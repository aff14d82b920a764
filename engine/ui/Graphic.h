#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Texture;

// A widget that draws: it builds quads in its rectangle's local units and
// says which texture they sample (none: plain colour). Only raycast targets
// can be hit by pointers; an invisible one (alpha 0) still catches them.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  // A multiplier the widget's controls set (a button's pressed shade),
  // kept apart from `color` so the two never overwrite each other.
  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }
  Color effectiveColor() const;

  // `pixelScale` is screen pixels per local unit, for crisp text.
  virtual void buildMesh(UiMesh& mesh, const UiRect& rect, float pixelScale);
  virtual const Texture* texture() const { return nullptr; }

 private:
  Color tint_;
};

}  // namespace engine
