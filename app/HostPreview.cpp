/*
 * Shows one host screen, picked by a setting, after the main scene has been active for a while.
 * Define() registers the setting, InstallIfAsked() checks its value and creates a lasting object,
 * and frame() waits and then calls the host bridge once.
 */
#include "app/HostPreview.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/platform/HostBridge.h"
#include "game/content/scenes/SceneRefs.h"

namespace {
// An undefined setting reads the same as an empty one: no screen.
std::string asked() {
  return engine::Settings::isDefined("hostPreview") ? engine::Settings::getString("hostPreview") : "";
}
}  // namespace

void HostPreview::Define() {
  engine::Settings::defineString("hostPreview", "",
                                 "show a host screen once the game is up: video, quit or alert (empty: none)");
}

void HostPreview::InstallIfAsked() {
  const std::string screen = asked();
  if (screen.empty()) return;
  // frame() tests the same three names, so a new screen has to be added in both places.
  if (screen != "video" && screen != "quit" && screen != "alert") {
    engine::log("hostPreview: no host screen \"", screen, "\"; nothing shown");
    return;
  }
  engine::GameObject* o = engine::GameObject::create("HostPreview");
  engine::DontDestroyOnLoad(o);
  o->addComponent<HostPreview>();
}

void HostPreview::frame() {
  // Only time in the main scene counts towards `after`. The object lives on after the call, and
  // `asked_` keeps it from calling again.
  if (asked_ || engine::SceneManager::activeScene() != scenes::MainGame) return;
  shown_ += engine::Time::unscaledDeltaTime();
  if (shown_ < after) return;
  asked_ = true;
  const std::string screen = asked();
  if (screen == "video") engine::platform::HostBridge::Call("TestADShowVideo", "preview");
  if (screen == "quit") engine::platform::HostBridge::Call("ADShowQuit", "");
  if (screen == "alert") engine::platform::HostBridge::Call("ADShowAlert", "Tramble +1");
}
