/*
 * Passes video requests to the hooks and makes sure a request that could not go out is still
 * answered. The variants that take a screen wrap `done` in WhileShown first, so even an immediate
 * "not watched" goes through the screen check.
 */
#include "game/progression/BridgeHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace BridgeHooks {
namespace {
void ask(const engine::Hook<bool(const std::string&, const std::function<void(bool)>&)>& hook,
         const std::string& parameter, const std::function<void(bool)>& done) {
  // When the hook returns true, answering is left to it; calling `done` here as well would answer
  // twice.
  if (!hook(parameter, done) && done) done(false);
}
}  // namespace

void ShowVideo(const std::string& parameter, const std::function<void(bool)>& done) { ask(video, parameter, done); }

void ShowVideo(const std::string& parameter, const engine::GameObject& screen, const std::function<void(bool)>& done) {
  ask(video, parameter, WhileShown(screen, done));
}

void ShowTestVideo(const std::string& parameter, const engine::GameObject& screen,
                   const std::function<void(bool)>& done) {
  ask(testVideo, parameter, WhileShown(screen, done));
}

std::function<void(bool)> WhileShown(const engine::GameObject& screen, std::function<void(bool)> done) {
  engine::Ref<engine::GameObject> asker = const_cast<engine::GameObject*>(&screen);
  // The name is copied because the screen may be gone when the log line needs it.
  std::string name = screen.name();
  return [asker, name, done = std::move(done)](bool watched) {
    if (!asker || !asker->activeInHierarchy()) {
      engine::log("bridge: a video answer after ", name, " closed; nothing granted");
      return;
    }
    if (done) done(watched);
  };
}

}  // namespace BridgeHooks
