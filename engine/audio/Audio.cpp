/*
 * Owns the process's one mixer and the output that drives it. open() builds the mixer first, hooks
 * frame() into the loop and then tries the requested output, falling back to the null output if no
 * device opens. mixer() opens a silent output on first use, so callers need no setup.
 */
#include "engine/audio/Audio.h"

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct AudioState {
  // Declared in this order so the output goes first: a device thread may
  // still be inside the mixer.
  std::unique_ptr<AudioMixer> mixer;
  std::unique_ptr<AudioOutput> output;
  NullAudioOutput* nullOutput = nullptr;
  bool warnedNoDevice = false;
};

AudioState& state() {
  static AudioState audio;
  return audio;
}

std::unique_ptr<AudioOutput> makeNull(AudioMixer& mixer, NullAudioOutput::Mode mode) {
  auto output = std::make_unique<NullAudioOutput>(mixer, mode);
  // A second, non-owning pointer to the output. It stays null while a real device is in use.
  state().nullOutput = output.get();
  return output;
}

}  // namespace

void Audio::open(AudioBackend backend) {
  // Opening again replaces the old mixer and output, which ends the sounds they held.
  close();
  AudioState& audio = state();
  audio.mixer = std::make_unique<AudioMixer>();
  // Early in the frame, so a sound that ended by now reads as not playing.
  Loop::addSystem(Stage::Events, "engine.audio", [] { Audio::frame(Time::unscaledDeltaTime()); });
  if (backend == AudioBackend::Device) {
    std::string whyNot;
    audio.output = SdlAudioOutput::open(*audio.mixer, whyNot);
    if (audio.output) return;
    if (!audio.warnedNoDevice) log("Audio: no sound device (", whyNot, "); playing through the null output");
    audio.warnedNoDevice = true;
  }
  const auto mode =
      backend == AudioBackend::Pulled ? NullAudioOutput::Mode::Pulled : NullAudioOutput::Mode::FollowClock;
  audio.output = makeNull(*audio.mixer, mode);
}

void Audio::close() {
  AudioState& audio = state();
  // The output goes before the mixer it refers to, in the same order as at destruction.
  audio.output.reset();
  audio.nullOutput = nullptr;
  audio.mixer.reset();
}

AudioMixer& Audio::mixer() {
  if (!state().mixer) open(AudioBackend::Silent);
  return *state().mixer;
}

NullAudioOutput* Audio::nullOutput() { return state().nullOutput; }

bool Audio::isOpen() { return state().mixer != nullptr; }

void Audio::frame(float unscaledDeltaTime) {
  // close() leaves the loop system in place, so a frame can arrive with no output.
  if (state().output) state().output->frame(unscaledDeltaTime);
}

}  // namespace engine
