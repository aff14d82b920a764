#include "engine/audio/NullAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

constexpr int kBlock = 1024;
// A long stall (a debugger, a slow first frame) is not worth mixing through.
constexpr float kMaxCatchUpSeconds = 1.0f;

}  // namespace

NullAudioOutput::NullAudioOutput(AudioMixer& mixer, Mode mode) : mixer_(mixer), mode_(mode) {}

void NullAudioOutput::frame(float unscaledDeltaTime) {
  if (mode_ != Mode::FollowClock || !(unscaledDeltaTime > 0.0f)) return;
  owedFrames_ += std::min(unscaledDeltaTime, kMaxCatchUpSeconds) * AudioMixer::kSampleRate;
  while (owedFrames_ >= 1.0) {
    const int frames = static_cast<int>(std::min(owedFrames_, static_cast<double>(kBlock)));
    mixer_.advance(frames);  // nobody hears it: only the voices' ends matter
    owedFrames_ -= frames;
  }
}

std::vector<float> NullAudioOutput::pull(int frames) {
  std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)));
  pull(out);
  return out;
}

void NullAudioOutput::pull(std::span<float> out) {
  // In blocks like a device would, so per-block behaviour is what tests see.
  for (std::size_t at = 0; at < out.size(); at += kBlock) {
    const auto frames = std::min<std::size_t>(kBlock, out.size() - at);
    mixer_.mix(out.data() + at, static_cast<int>(frames));
  }
}

}  // namespace engine
