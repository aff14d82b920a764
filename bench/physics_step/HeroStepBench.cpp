// Cost of one physics step as the hero lives it: the track scrolls by one
// step at run speed, the step moves and resolves his body and hands his
// contacts to his controller, and he looks for ground below and a roof above.
#include <benchmark/benchmark.h>

#include "HeroTrack.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/hero/HeroController.h"

namespace {

constexpr float kStepDistance = 0.75f;  // about 37 units/s at the start speed

void HeroPhysicsStep(benchmark::State& state) {
  engine::World::reset();
  HeroTrack track(static_cast<int>(state.range(0)));
  HeroController& hero = track.Hero();
  for (int i = 0; i < 10; ++i) engine::Physics::simulate();  // on his feet
  for (auto _ : state) {
    track.Scroll(kStepDistance);
    engine::Physics::simulate();
    benchmark::DoNotOptimize(hero.CheckNearGround(5.5f));
    benchmark::DoNotOptimize(engine::Physics::raycast(hero.pointCheckRay->transform().position(), {0, 1, 0}));
  }
  state.counters["boxes"] = track.BoxCount();
}

BENCHMARK(HeroPhysicsStep)->Arg(100)->Arg(300)->Arg(1000)->ArgName("boxes")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
