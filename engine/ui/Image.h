#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts. Horizontal: Left or Right; vertical: Bottom or Top;
// radial: the side whose middle the sweep starts from.
enum class FillOrigin { Bottom, Right, Top, Left };

// A sprite (or a plain colour when it has no texture) stretched over the
// rectangle, optionally shown only in part: a bar that empties, a clock
// hand that sweeps, for the power-up timers.
class Image : public Graphic {
 public:
  Sprite sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);  // clamped to [0, 1]

  void buildMesh(UiMesh& mesh, const UiRect& rect, float pixelScale) override;
  const Texture* texture() const override { return sprite.texture.get(); }

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
