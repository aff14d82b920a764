#pragma once
// The engine clock. The frame loop advances it; everything else reads it.
#include <cstdint>

namespace engine {

class Time {
 public:
  // Scaled frame time; inside a physics step it is the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float smoothDeltaTime();
  static float fixedDeltaTime() { return 0.02f; }
  // Scaled game time since start; inside a physics step, the step's time.
  static float time();
  static double timeDouble();
  static float unscaledTime();
  static double unscaledTimeDouble();
  static float timeScale();
  static void setTimeScale(float scale);
  static std::uint64_t frameCount();
  static std::uint64_t stepCount();
  static bool inPhysicsStep();

 private:
  friend class Loop;
  friend class World;
  struct State {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float delta = 0, unscaledDelta = 0, smoothDelta = 1.f / 60.f, scale = 1;
    std::uint64_t frames = 0, steps = 0;
    bool inStep = false;
    double stepAccumulator = 0;
  };
  static State& state();
};

}  // namespace engine
