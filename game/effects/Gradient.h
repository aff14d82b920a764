#pragma once
// A two-colour tint over an interface graphic (the banner headlines): from
// StartColor at the top to EndColor at the bottom, or from the left edge to
// the right. The blend spans what the graphic actually draws, so a short
// word in a wide box still shows both colours. The tint multiplies the
// vertex colours, so a text's own colour and a panel's fade still show
// through; on white text it gives the two colours as they are.
#include "engine/core/Color.h"
#include "engine/ui/VertexTint.h"

class Gradient : public engine::VertexTint {
 public:
  enum class Type { Vertical = 0, Horizontal = 1 };

  Type GradientType = Type::Vertical;
  // Moves the blend toward EndColor: at 0.5 the start edge already shows
  // the halfway colour and the second half of the graphic is EndColor.
  float Offset = 0;
  engine::Color StartColor{1, 1, 1, 1};
  engine::Color EndColor{0, 0, 0, 1};

  // The tint at a fraction of the way from the start edge (before Offset).
  engine::Color ColorAt(float fraction) const;
  void modify(engine::UiMesh& mesh, const engine::UiRect& rect) override;
};
