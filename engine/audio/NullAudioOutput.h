#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class AudioMixer;

// Output with no device. Headless runs let it follow the frame clock so that
// sounds still end on time; tests pull samples by hand to hear what would
// have played.
class NullAudioOutput final : public AudioOutput {
 public:
  enum class Mode { FollowClock, Pulled };

  NullAudioOutput(AudioMixer& mixer, Mode mode);

  const char* name() const override { return "null"; }
  void frame(float unscaledDeltaTime) override;

  std::vector<float> pull(int frames);
  void pull(std::span<float> out);
  Mode mode() const { return mode_; }

 private:
  AudioMixer& mixer_;
  Mode mode_;
  double owedFrames_ = 0.0;
};

}  // namespace engine
