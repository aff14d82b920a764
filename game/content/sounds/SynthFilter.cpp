/*
 * Filters one sample per call, carrying two state values between calls; retuning leaves them
 * alone, so a sweep goes on without a jump.
 */
#include "game/content/sounds/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

SynthFilter::SynthFilter(FilterKind kind, float resonance) : kind_(kind), k_(1.0f / std::max(resonance, 0.1f)) {
  setCutoff(1000.0f);
}

void SynthFilter::setCutoff(float hertz) {
  // The upper limit, 19845 Hz, stays below half the sample rate, where tan() would run off to
  // infinity.
  const float fc = std::clamp(hertz, 10.0f, 44100.0f * 0.45f);
  const float g = std::tan(std::numbers::pi_v<float> * fc / 44100.0f);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float SynthFilter::process(float input) {
  const float v3 = input - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  switch (kind_) {
    case FilterKind::LowPass: return v2;
    // Not scaled by k_, so the gain at the cutoff equals the resonance.
    case FilterKind::BandPass: return v1;
    case FilterKind::HighPass: return input - k_ * v1 - v2;
    case FilterKind::None: break;
  }
  return input;
}
