/*
 * Builds the bell in code on the first call, as summed sine waves written into a float buffer and
 * turned into a clip, and hands that same clip back afterwards.
 */
#include "game/content/track/TrackSounds.h"

#include <cmath>
#include <vector>

const engine::AudioClipPtr& TrackSounds::TramBell() {
  static const engine::AudioClipPtr clip = [] {
    const int rate = engine::AudioClip::kSampleRate;
    std::vector<float> samples(static_cast<std::size_t>(rate * 0.9f), 0.f);
    // A bell: a few inharmonic partials, each dying away at its own pace.
    const float partials[][3] = {{1180, 0.45f, 7}, {2950, 0.25f, 11}, {4310, 0.12f, 16}, {590, 0.18f, 5}};
    // The second stroke starts 0.28 s in and is added onto the ringing tail of the first.
    for (float strike : {0.f, 0.28f}) {
      const std::size_t start = static_cast<std::size_t>(strike * rate);
      for (std::size_t i = start; i < samples.size(); ++i) {
        const float t = static_cast<float>(i - start) / rate;
        float v = 0;
        for (const auto& p : partials) v += p[1] * std::exp(-p[2] * t) * std::sin(6.2831853f * p[0] * t);
        samples[i] += 0.6f * v;
      }
    }
    // The partials' strengths add up to 1, so a stroke peaks below 0.6 and two overlapping ones
    // below 1.2; tanh bends that sum back inside -1 to 1.
    for (float& s : samples) s = std::tanh(s);
    return engine::AudioClip::fromFloat("TramBell", std::move(samples));
  }();
  return clip;
}
