/*
 * Turns raw sound data into clips whose samples are finite and within -1..1 and whose sample rate
 * is usable. Both factories meet in fromFloat(), which corrects bad input and logs it instead of
 * refusing it, so they return a clip even for empty or broken data.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxSampleRate = 192000;

int checkedRate(const std::string& name, int sampleRate) {
  if (sampleRate > 0 && sampleRate <= kMaxSampleRate) return sampleRate;
  log("AudioClip \"", name, "\": sample rate ", sampleRate, " is out of range; using ", AudioClip::kSampleRate);
  return AudioClip::kSampleRate;
}

// A broken sample would turn into a burst of noise or NaNs through the whole
// mix, so it is repaired here once rather than guarded on every mixed sample.
void repair(const std::string& name, std::vector<float>& samples) {
  std::size_t broken = 0;
  for (float& s : samples) {
    // Tested first because NaN would pass both range comparisons unnoticed. Infinities become
    // silence too, not a full-scale peak.
    if (!std::isfinite(s)) {
      s = 0.0f;
      ++broken;
    } else if (s > 1.0f || s < -1.0f) {
      s = std::clamp(s, -1.0f, 1.0f);
      ++broken;
    }
  }
  if (broken > 0) log("AudioClip \"", name, "\": ", broken, " samples were not finite or outside -1..1; repaired");
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}

AudioClipPtr AudioClip::fromFloat(std::string name, std::vector<float> samples, int sampleRate) {
  // The checks log the name, so they come before it is moved into the clip.
  const int rate = checkedRate(name, sampleRate);
  repair(name, samples);
  if (samples.empty()) log("AudioClip \"", name, "\": no samples; it plays as silence");
  return AudioClipPtr(new AudioClip(std::move(name), std::move(samples), rate));
}

AudioClipPtr AudioClip::fromInt16(std::string name, std::span<const std::int16_t> samples, int sampleRate) {
  std::vector<float> converted(samples.size());
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1, so repair() finds
  // nothing to change.
  std::transform(samples.begin(), samples.end(), converted.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return fromFloat(std::move(name), std::move(converted), sampleRate);
}

// 22050 samples at 44100 per second give 0.5 seconds. The rate cannot be zero, as checkedRate()
// has replaced such values.
float AudioClip::length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

}  // namespace engine
