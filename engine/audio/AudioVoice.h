#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceParams.h"

namespace engine {

// One playing sound inside the mixer. Lives on the mixer thread only.
class AudioVoice {
 public:
  void start(AudioClipPtr clip, const VoiceParams& params, std::uint32_t generation);
  // Fades out over a few milliseconds instead of cutting, which would click.
  void release();
  void setVolume(float volume) {
    if (!released_) targetGain_ = volume;
  }
  void setPitch(float pitch) { pitch_ = pitch; }
  void setLoop(bool loop) { loop_ = loop; }

  // Adds this voice into out; returns false once the voice has finished.
  bool render(float* out, int frames, int outputRate);
  // Moves on as render would, without making samples: for an output nobody
  // listens to, which only needs sounds to end on time.
  bool advance(int frames, int outputRate);

  bool active() const { return clip_ != nullptr; }
  std::uint32_t generation() const { return generation_; }
  void clear();

 private:
  float sampleAt(double position) const;
  void stepGain();

  AudioClipPtr clip_;
  double position_ = 0.0;
  float gain_ = 0.0f;
  float targetGain_ = 0.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool released_ = false;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
