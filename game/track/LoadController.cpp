/*
 * Runs the loading screen as a chain of delayed calls: CallRun starts the segment pool,
 * CheckProgress polls it and fills the bar, and NextScene requests the main scene. When
 * preparePools is set, it doubles as a flag: PreparePools clears it once the pools are made, and
 * CallRun keeps retrying until then.
 */
#include "game/track/LoadController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/effects/RunEffectPanel.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TrackUpHooks.h"

namespace {
// Any delay at all puts a call into a later frame, after this one is drawn.
constexpr float kNextFrame = 0.001f;
}  // namespace

const engine::MethodTable* LoadController::methods() const {
  // The strings given to callLater match these entries, so renaming a method means changing both.
  static const auto table = engine::MethodTable::of<LoadController>({
      {"CallRun", &LoadController::CallRun},
      {"PreparePools", &LoadController::PreparePools},
      {"CheckProgress", &LoadController::CheckProgress},
      {"NextScene", &LoadController::NextScene},
  });
  return &table;
}

void LoadController::CallStart() {
  callLater("CallRun", 1);
  if (preparePools) {
    callLater("PreparePools", kNextFrame);
    return;
  }
  Modules::poolTerrains = poolTerrains;
  Modules::poolOthers = poolOthers;
}

void LoadController::PreparePools() {
  if (!preparePools(*this)) {
    callLater("PreparePools", kNextFrame);
    return;
  }
  // Clearing the function lets CallRun go on. The pool fields are read only now because the
  // function may have just set them.
  preparePools = nullptr;
  Modules::poolTerrains = poolTerrains;
  Modules::poolOthers = poolOthers;
}

void LoadController::CallRun() {
  if (preparePools) {  // still being made: the fixed wait is over, the build is not
    callLater("CallRun", 0.02f);
    return;
  }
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
    // Each channel is blended linearly by fill: red going from 255 to 120 stands at 187.5 when the
    // bar is half full.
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
  // Drops calls still pending so that none fires while the scene loads in the background.
  cancelAllCalls();
  engine::SceneManager::loadSceneAsync(nameSceneLoad);
  TrackUpHooks::adLoadEnd();
}
