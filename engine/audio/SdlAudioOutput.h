#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class AudioMixer;

// The sound device, fed by SDL's audio thread straight from the mixer.
class SdlAudioOutput final : public AudioOutput {
 public:
  // Null when there is no device to open; whyNot then says why.
  static std::unique_ptr<SdlAudioOutput> open(AudioMixer& mixer, std::string& whyNot);
  ~SdlAudioOutput() override;

  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  const char* name() const override { return "sdl"; }

 private:
  SdlAudioOutput(AudioMixer& mixer, std::uint32_t device);
  static void callback(void* self, std::uint8_t* stream, int bytes);

  AudioMixer& mixer_;
  std::uint32_t device_ = 0;
};

}  // namespace engine
