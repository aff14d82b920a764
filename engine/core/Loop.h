#pragma once
// The frame loop. Each frame, in order: Events systems (input, host
// messages, finished web requests) → pending started hooks → 0..n physics
// steps of 0.02 s (each: step hooks, Physics systems, physics-step waits) →
// frame hooks → delayed calls and routines → Animation systems → lateFrame
// hooks → Render systems → end-of-frame waits → deferred destroys and scene
// loads.
#include <functional>
#include <string>

namespace engine {

enum class Stage { Events, Physics, Animation, Render };

class Loop {
 public:
  // Registers (or replaces) a module's system under a key. Lower order runs
  // first within a stage. Systems outlive World::reset.
  static void addSystem(Stage stage, const std::string& key, std::function<void()> fn, int order = 0);
  static void removeSystem(const std::string& key);

  static void runFrame(float dt);
  static void runFrames(int frames, float dt = 1.f / 60.f);
  static void runSeconds(float seconds, float dt = 1.f / 60.f);
  static bool inFrame();

  // Catch-up cap: at most this many physics steps in one frame.
  static void setMaxStepsPerFrame(int steps);
  static int stepsLastFrame();
};

}  // namespace engine
