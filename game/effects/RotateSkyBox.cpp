/*
 * Sets the sky material's rotation each frame to game time multiplied by speed, unless effects are
 * low.
 */
#include "game/effects/RotateSkyBox.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/state/Modules.h"

void RotateSkyBox::frame() {
  if (!myMatSky) return;
  // 0 high, 1 medium, 2 low.
  if (Modules::reducedEffect != 0 && Modules::reducedEffect != 1) return;
  myMatSky->setFloat("_Rotation", engine::Time::time() * speed);
}
