/*
 * Plays one clip by stepping a fractional read position through its samples, scaled by a gain that
 * glides towards a target. After start(), render() or advance() runs block by block until it
 * returns false; neither drops the clip, so the voice stays active until clear().
 */
#include "engine/audio/AudioVoice.h"

#include <cmath>

namespace engine {
namespace {

// About 5 ms from full volume to silence: short enough to feel instant, long
// enough that a stop or a volume jump does not click.
constexpr float kGainStep = 1.0f / 220.0f;

}  // namespace

void AudioVoice::start(AudioClipPtr clip, const VoiceParams& params, std::uint32_t generation) {
  clip_ = std::move(clip);
  position_ = 0.0;
  gain_ = params.volume;  // sounds start at full level; their own attack shapes them
  targetGain_ = params.volume;
  pitch_ = params.pitch;
  loop_ = params.loop;
  released_ = false;
  generation_ = generation;
}

// Once released_ is set, setVolume() is ignored, so a late volume change cannot undo the fade.
void AudioVoice::release() {
  released_ = true;
  targetGain_ = 0.0f;
}

void AudioVoice::clear() {
  clip_.reset();
  released_ = false;
}

// The position must lie before the clip's end. Position 2.25 gives three quarters of sample 2 and
// one quarter of sample 3; the last sample of a clip that does not loop blends towards silence.
float AudioVoice::sampleAt(double position) const {
  const auto samples = clip_->samples();
  const std::size_t n = samples.size();
  const auto index = static_cast<std::size_t>(position);
  const float frac = static_cast<float>(position - static_cast<double>(index));
  const float a = samples[index];
  float b = 0.0f;
  if (index + 1 < n)
    b = samples[index + 1];
  else if (loop_)
    b = samples[0];  // a looping clip interpolates across its seam
  return a + (b - a) * frac;
}

void AudioVoice::stepGain() {
  if (gain_ < targetGain_)
    gain_ = std::fmin(gain_ + kGainStep, targetGain_);
  else if (gain_ > targetGain_)
    gain_ = std::fmax(gain_ - kGainStep, targetGain_);
}

bool AudioVoice::render(float* out, int frames, int outputRate) {
  if (!clip_) return false;
  const double length = static_cast<double>(clip_->frameCount());
  if (length == 0.0) return false;
  // At pitch 2, a 22050 Hz clip on a 44100 Hz output moves 1.0 clip frame per output frame.
  const double step = static_cast<double>(pitch_) * clip_->sampleRate() / outputRate;
  for (int i = 0; i < frames; ++i) {
    stepGain();
    if (released_ && gain_ <= 0.0f) return false;
    out[i] += sampleAt(position_) * gain_;
    position_ += step;
    if (position_ >= length) {
      if (!loop_) return false;
      // Keeps the overshoot, even past several loops: 250.5 in a 100-frame clip becomes 50.5.
      position_ = std::fmod(position_, length);
    }
  }
  return true;
}

bool AudioVoice::advance(int frames, int outputRate) {
  if (!clip_) return false;
  const double length = static_cast<double>(clip_->frameCount());
  if (length == 0.0) return false;
  // Stands in for one stepGain() per frame: 110 frames move the gain by up to 0.5.
  const float glide = kGainStep * static_cast<float>(frames);
  if (gain_ < targetGain_)
    gain_ = std::fmin(gain_ + glide, targetGain_);
  else if (gain_ > targetGain_)
    gain_ = std::fmax(gain_ - glide, targetGain_);
  if (released_ && gain_ <= 0.0f) return false;
  position_ += static_cast<double>(pitch_) * clip_->sampleRate() / outputRate * frames;
  if (position_ >= length) {
    if (!loop_) return false;
    position_ = std::fmod(position_, length);
  }
  return true;
}

}  // namespace engine
