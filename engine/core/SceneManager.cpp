/*
 * Keeps a table of named build functions and swaps the world's content by running one of them.
 * Requests made inside a frame wait in the shared State until endOfFrame(), which serves the
 * pending scene first and then the asynchronous loads.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct State {
  std::map<std::string, std::function<void()>> scenes;
  std::string active;
  std::string pending;
  std::vector<std::shared_ptr<AsyncLoad>> loads;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void SceneManager::add(const std::string& name, std::function<void()> build) {
  state().scenes[name] = std::move(build);
}
bool SceneManager::has(const std::string& name) { return state().scenes.count(name) != 0; }
const std::string& SceneManager::activeScene() { return state().active; }

void SceneManager::loadScene(const std::string& name) {
  if (!has(name)) {
    log("scene '", name, "' does not exist");
    return;
  }
  // Only one name is held, so a later call in the same frame replaces the earlier one.
  if (Loop::inFrame())
    state().pending = name;
  else
    loadNow(name);
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncLoad>();
  op->scene = name;
  if (!has(name)) {
    log("scene '", name, "' does not exist");
    // Marked done at once so that a caller polling isDone does not wait forever.
    op->isDone = true;
    return op;
  }
  state().loads.push_back(op);
  return op;
}

void SceneManager::loadNow(const std::string& name) {
  World::current().destroyScene();
  state().active = name;
  state().scenes[name]();
}

void SceneManager::endOfFrame() {
  auto& s = state();
  if (!s.pending.empty()) {
    std::string name = std::move(s.pending);
    // Emptied before the build runs, so that a load requested by the build itself is kept.
    s.pending.clear();
    loadNow(name);
  }
  // A copy, because a build may call loadSceneAsync() and grow the list during the loop.
  std::vector<std::shared_ptr<AsyncLoad>> loads = s.loads;
  for (auto& op : loads) {
    if (op->framesLeft > 0) {
      --op->framesLeft;
      // From 2 frames left, progress goes to 0.45, then 0.9; the third call may build the scene.
      op->progress = 0.9f * (1.f - op->framesLeft / 2.f);
      continue;
    }
    if (!op->allowSceneActivation) continue;
    loadNow(op->scene);
    op->progress = 1;
    op->isDone = true;
  }
  std::erase_if(s.loads, [](const std::shared_ptr<AsyncLoad>& op) { return op->isDone; });
}

void SceneManager::resetState() {
  auto& s = state();
  s.active.clear();
  s.pending.clear();
  s.loads.clear();
}

}  // namespace engine
