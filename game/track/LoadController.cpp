#include "game/track/LoadController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/effects/RunEffectPanel.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TrackUpHooks.h"

const engine::MethodTable* LoadController::methods() const {
  static const auto table = engine::MethodTable::of<LoadController>({
      {"CallRun", &LoadController::CallRun},
      {"CheckProgress", &LoadController::CheckProgress},
      {"NextScene", &LoadController::NextScene},
  });
  return &table;
}

void LoadController::CallStart() {
  Modules::poolTerrains = poolTerrains;
  Modules::poolOthers = poolOthers;
  callLater("CallRun", 1);
}

void LoadController::CallRun() {
  if (poolTerrains)
    if (auto* pool = poolTerrains->getComponent<CreatePoolTerrains>()) pool->CallStart();
  callLater("CheckProgress", 0.02f);
}

void LoadController::CheckProgress() {
  CreatePoolTerrains* pool = poolTerrains ? poolTerrains->getComponent<CreatePoolTerrains>() : nullptr;
  // Without a pool there is nothing to wait for.
  const float fill = pool ? pool->GetPercent() : 1.f;
  if (engine::Image* bar = imgProgress.get()) {
    bar->setFillAmount(fill);
    bar->color = {colorStart.r + (colorEnd.r - colorStart.r) * fill, colorStart.g + (colorEnd.g - colorStart.g) * fill,
                  colorStart.b + (colorEnd.b - colorStart.b) * fill, colorStart.a + (colorEnd.a - colorStart.a) * fill};
  }
  if (fill < 1) {
    callLater("CheckProgress", 0.02f);
    return;
  }
  if (engine::GameObject* panel = effectPanel.get()) {
    panel->setActive(true);
    if (auto* effect = panel->getComponent<RunEffectPanel>()) effect->CallClose();
  }
  callLater("NextScene", 1.2f);
}

void LoadController::NextScene() {
  cancelAllCalls();
  engine::SceneManager::loadSceneAsync(nameSceneLoad);
  TrackUpHooks::adLoadEnd();
}
