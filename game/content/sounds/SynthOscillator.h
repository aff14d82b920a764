#pragma once

#include <cstdint>

enum class SynthWave { Sine, Triangle, Saw, Square, Noise };

// One band-limited oscillator. Saw and square are corrected at their jumps
// (polyBLEP), so high notes stay clean instead of hissing with aliases.
class SynthOscillator {
 public:
  static constexpr float kSampleRate = 44100.0f;

  explicit SynthOscillator(SynthWave wave, float pulseWidth = 0.5f, std::uint32_t seed = 1, float phase = 0.0f);
  float next(float frequency);

 private:
  float noise();

  SynthWave wave_;
  float pulseWidth_;
  float phase_;
  std::uint32_t noiseState_;
};
