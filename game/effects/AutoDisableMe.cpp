/*
 * Checks its image on each step and deactivates its own object once the sprite has a texture.
 */
#include "game/effects/AutoDisableMe.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void AutoDisableMe::step() {
  const engine::Image* image = imageCheck.get();
  if (image && image->sprite.texture) gameObject().setActive(false);
}
