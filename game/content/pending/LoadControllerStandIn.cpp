/*
 * Logs that no segment pool exists yet and asks the scene manager to load the main scene.
 */
#include "game/content/pending/LoadControllerStandIn.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/content/scenes/SceneRefs.h"

void LoadControllerStandIn::started() {
  engine::log("LoadController (stand-in): no segment pool yet; loading ", scenes::MainGame);
  engine::SceneManager::loadSceneAsync(scenes::MainGame);
}
