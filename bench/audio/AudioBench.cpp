#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "game/content/sounds/SoundBank.h"

namespace {

// The whole bank is made at every start, so this is start-up time.
void BuildSoundBank(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SoundBank::build());
}
BENCHMARK(BuildSoundBank)->Unit(benchmark::kMillisecond);

// One 512-frame block of the device thread with n looping voices at odd
// pitches (the resampling path).
void MixBlock(benchmark::State& state) {
  engine::AudioMixer mixer;
  const auto clip = engine::AudioClip::fromFloat("tone", std::vector<float>(44100, 0.1f));
  for (int i = 0; i < state.range(0); ++i) mixer.play(clip, {0.5f, 0.75f + 0.01f * i, true});
  std::vector<float> block(512);
  for (auto _ : state) {
    mixer.mix(block.data(), 512);
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(MixBlock)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
