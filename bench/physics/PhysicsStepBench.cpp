// Cost of one physics step of the hero among a track in motion: the segments
// scroll, the step re-places the moved boxes, resolves and reports the hero's
// contacts, and the hero casts one ray down and one up, as he does each frame.
#include <benchmark/benchmark.h>

#include "TrackScene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace engine::bench {
namespace {

void PhysicsStep(benchmark::State& state) {
  World::reset();
  TrackScene track(static_cast<int>(state.range(0)));
  Physics::simulate();  // settle the hero on the ground
  glm::vec3 rayFrom(0, 1.5f, 0);
  for (auto _ : state) {
    if (state.range(1)) track.scroll(0.6f);  // 30 units per second, one 0.02 s step
    Physics::simulate();
    benchmark::DoNotOptimize(Physics::raycast(rayFrom, {0, -1, 0}));
    benchmark::DoNotOptimize(Physics::raycast(rayFrom, {0, 1, 0}));
  }
  state.counters["boxes"] = track.boxCount();
  World::reset();
}

BENCHMARK(PhysicsStep)
    ->ArgsProduct({{100, 300, 1000}, {0, 1}})
    ->ArgNames({"boxes", "scrolling"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine::bench

BENCHMARK_MAIN();
