/*
 * Produces one waveform sample per call, reading it at the current phase and then moving the phase
 * on by frequency over sample rate. Noise takes a separate path that ignores both frequency and
 * phase.
 */
#include "game/content/sounds/SynthOscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// t is the phase past the jump and dt the phase step, so only samples within one step of a jump
// change. At phase 0 a saw gives -1 + 1 = 0, the middle of its jump.
float polyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

SynthOscillator::SynthOscillator(SynthWave wave, float pulseWidth, std::uint32_t seed, float phase)
    : wave_(wave),
      pulseWidth_(std::clamp(pulseWidth, 0.05f, 0.95f)),
      phase_(phase - std::floor(phase)),
      noiseState_(seed == 0 ? 0x9e3779b9u : seed) {}

// Xorshift: a state of 0 would stay 0, which is why the constructor replaces a zero seed. The same
// seed repeats the same noise.
float SynthOscillator::noise() {
  noiseState_ ^= noiseState_ << 13;
  noiseState_ ^= noiseState_ >> 17;
  noiseState_ ^= noiseState_ << 5;
  return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

float SynthOscillator::next(float frequency) {
  if (wave_ == SynthWave::Noise) return noise();
  const float dt = std::clamp(frequency / kSampleRate, 0.0f, 0.5f);
  const float t = phase_;
  phase_ += dt;
  // One subtraction is enough, since dt is at most 0.5.
  if (phase_ >= 1.0f) phase_ -= 1.0f;
  switch (wave_) {
    case SynthWave::Sine: return std::sin(2.0f * std::numbers::pi_v<float> * t);
    case SynthWave::Triangle: return 1.0f - 4.0f * std::fabs(t - 0.5f);
    case SynthWave::Saw: return 2.0f * t - 1.0f - polyBlep(t, dt);
    case SynthWave::Square: {
      float value = t < pulseWidth_ ? 1.0f : -1.0f;
      value += polyBlep(t, dt);
      float falling = t - pulseWidth_;
      if (falling < 0.0f) falling += 1.0f;
      // A narrow pulse sits off centre; re-centring it keeps the mix free
      // of a DC offset that would thump when a voice starts or stops.
      return value - polyBlep(falling, dt) - (2.0f * pulseWidth_ - 1.0f);
    }
    case SynthWave::Noise: break;
  }
  return 0.0f;
}
