/*
 * Polls the track's theme number every frame and, when it differs from the one last applied, swaps
 * the fog, sky and backdrop.
 */
#include "game/content/track/ThemeLookController.h"

#include "engine/render/RenderSettings.h"
#include "game/effects/RotateSkyBox.h"
#include "game/track/TerrainController.h"

void ThemeLookController::frame() {
  TerrainController* t = terrain.get();
  if (t && t->indexScenesNow != shown_) Apply(t->indexScenesNow);
}

void ThemeLookController::Apply(int theme) {
  shown_ = theme;
  // An index without a look leaves the old one up; it is already recorded as shown, so it is not
  // tried again.
  if (theme < 0 || theme >= static_cast<int>(looks.size())) return;
  for (std::size_t i = 0; i < looks.size(); ++i)
    if (looks[i].backdrop) looks[i].backdrop->setActive(static_cast<int>(i) == theme);
  auto& settings = engine::RenderSettings::global();
  settings.fog.color = looks[theme].fog;
  if (looks[theme].sky) settings.sky = looks[theme].sky;
  if (RotateSkyBox* turn = skyTurn.get()) turn->myMatSky = settings.sky;
}
