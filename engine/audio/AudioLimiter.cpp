#include "engine/audio/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioLimiter::AudioLimiter(float threshold, float releaseSeconds, int sampleRate)
    : threshold_(threshold),
      releaseCoefficient_(1.0f - std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

void AudioLimiter::process(float* samples, int frames) {
  for (int i = 0; i < frames; ++i) {
    float x = samples[i];
    if (!std::isfinite(x)) x = 0.0f;
    const float level = std::fabs(x);
    // The slow release lets the gain come back without audible pumping; the
    // instant attack after it keeps every peak under the threshold.
    gain_ += (1.0f - gain_) * releaseCoefficient_;
    if (level * gain_ > threshold_) gain_ = threshold_ / level;
    samples[i] = std::clamp(x * gain_, -1.0f, 1.0f);
  }
}

}  // namespace engine
