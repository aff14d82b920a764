#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/AnimationComponent.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Registry {
  std::vector<AnimationComponent*> members;
  bool hooked = false;
  bool running = false;
};

Registry& registry() {
  static Registry r;
  return r;
}

// A world reset drops objects without their hooks, so the list is dropped
// with them rather than left pointing at freed components.
void hookOnce() {
  Registry& r = registry();
  if (r.hooked) return;
  r.hooked = true;
  Loop::addSystem(Stage::Animation, "engine.anim", &AnimationSystem::run);
  World::addResetHook("engine.anim", [] { registry().members.clear(); });
}

}  // namespace

void AnimationSystem::add(AnimationComponent* component) {
  hookOnce();
  auto& members = registry().members;
  if (std::find(members.begin(), members.end(), component) == members.end()) members.push_back(component);
}

void AnimationSystem::remove(AnimationComponent* component) {
  auto& members = registry().members;
  const auto at = std::find(members.begin(), members.end(), component);
  if (at == members.end()) return;
  // While the stage runs, an event may switch off any player: leave a hole
  // and close it afterwards so the walk stays valid.
  if (registry().running)
    *at = nullptr;
  else
    members.erase(at);
}

void AnimationSystem::run() {
  Registry& r = registry();
  r.running = true;
  for (std::size_t i = 0; i < r.members.size(); ++i)
    if (AnimationComponent* c = r.members[i]) c->animate(c->frameDelta());
  r.running = false;
  std::erase(r.members, nullptr);
}

std::size_t AnimationSystem::count() {
  return static_cast<std::size_t>(
      std::count_if(registry().members.begin(), registry().members.end(), [](auto* c) { return c; }));
}

}  // namespace engine
