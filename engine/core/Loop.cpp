/*
 * Advances the shared clock, then takes World and the registered systems through one frame in a
 * fixed order. Scaled time feeds an accumulator that decides how many physics steps the frame
 * runs. Systems are kept per stage, sorted when they are added.
 */
#include "engine/core/Loop.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct System {
  std::string key;
  int order;
  std::function<void()> fn;
};
struct State {
  std::map<Stage, std::vector<System>> systems;
  bool inFrame = false;
  int maxSteps = 8;
  int lastSteps = 0;
};
State& state() {
  static State s;
  return s;
}
void runStage(Stage stage) {
  auto it = state().systems.find(stage);
  if (it == state().systems.end()) return;
  std::vector<System> copy = it->second;  // a system may register another
  // Because this walks the copy, a system removed by an earlier one still runs this once.
  for (auto& s : copy) s.fn();
}
}  // namespace

void Loop::addSystem(Stage stage, const std::string& key, std::function<void()> fn, int order) {
  // A key is unique across stages, so adding it under another stage moves the system there.
  removeSystem(key);
  auto& v = state().systems[stage];
  v.push_back({key, order, std::move(fn)});
  // Stable, so systems of equal order run in the order they were added.
  std::stable_sort(v.begin(), v.end(), [](const System& a, const System& b) { return a.order < b.order; });
}

void Loop::removeSystem(const std::string& key) {
  for (auto& [stage, v] : state().systems) std::erase_if(v, [&](const System& s) { return s.key == key; });
}

bool Loop::inFrame() { return state().inFrame; }
void Loop::setMaxStepsPerFrame(int steps) { state().maxSteps = std::max(1, steps); }
int Loop::stepsLastFrame() { return state().lastSteps; }

void Loop::runFrame(float dt) {
  dt = std::max(0.f, dt);
  auto& t = Time::state();
  World& w = World::current();
  state().inFrame = true;
  ++t.frames;

  t.unscaledDelta = dt;
  t.unscaledTime += dt;
  t.delta = dt * t.scale;
  t.time += t.delta;
  // Moves a fifth of the way to the new value: from 0.02, a frame of 0.03 gives 0.022.
  if (dt > 0) t.smoothDelta += (dt - t.smoothDelta) * 0.2f;

  runStage(Stage::Events);
  w.startPending();

  const double step = Time::fixedDeltaTime();
  t.stepAccumulator += t.delta;
  int steps = 0;
  // The small tolerance lets a step run when rounding leaves the sum just short of it.
  while (t.stepAccumulator >= step - 1e-7 && steps < state().maxSteps) {
    t.stepAccumulator -= step;
    t.fixedTime += step;
    ++t.steps;
    t.inStep = true;
    w.runStep();
    runStage(Stage::Physics);
    w.runRoutines(Routine::Wait::nextStep);
    t.inStep = false;
    ++steps;
  }
  // A long stall is not replayed step by step: drop what the cap left over.
  if (t.stepAccumulator >= step) {
    // With a step of 0.02 and a cap of 8, a stall of 0.25 runs 0.16 and leaves 0.09; the remainder
    // kept is 0.01, and fixedTime jumps to 0.01 behind time.
    t.stepAccumulator = std::fmod(t.stepAccumulator, step);
    t.fixedTime = t.time - t.stepAccumulator;
  }
  state().lastSteps = steps;

  w.runFrame();
  w.runDelayedCalls();
  w.runRoutines(Routine::Wait::nextFrame);
  runStage(Stage::Animation);
  w.runLateFrame();
  runStage(Stage::Render);
  w.runRoutines(Routine::Wait::endOfFrame);
  w.runDeferredDestroys();
  SceneManager::endOfFrame();
  state().inFrame = false;
}

void Loop::runFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) runFrame(dt);
}

void Loop::runSeconds(float seconds, float dt) {
  // Rounded rather than truncated, so a quotient slightly under 60 still gives 60 frames.
  int frames = static_cast<int>(std::lround(seconds / dt));
  runFrames(frames, dt);
}

}  // namespace engine
