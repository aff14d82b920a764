/*
 * Gives read access to one shared State, which Loop and World can reach as friends. While inStep
 * is set, scaled time and delta come from the fixed step.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Time::State& Time::state() {
  static State s;
  return s;
}

float Time::deltaTime() { return state().inStep ? fixedDeltaTime() : state().delta; }
float Time::unscaledDeltaTime() { return state().unscaledDelta; }
float Time::smoothDeltaTime() { return state().smoothDelta; }
// Time is kept in double because at 262144 seconds neighbouring floats are 0.03125 apart, more
// than a 0.02 step.
float Time::time() { return static_cast<float>(timeDouble()); }
double Time::timeDouble() { return state().inStep ? state().fixedTime : state().time; }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
double Time::unscaledTimeDouble() { return state().unscaledTime; }
float Time::timeScale() { return state().scale; }
// A negative scale becomes 0.
void Time::setTimeScale(float scale) { state().scale = std::max(0.f, scale); }
std::uint64_t Time::frameCount() { return state().frames; }
std::uint64_t Time::stepCount() { return state().steps; }
bool Time::inPhysicsStep() { return state().inStep; }

}  // namespace engine
