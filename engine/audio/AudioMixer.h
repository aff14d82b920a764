#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLimiter.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/VoiceHandle.h"
#include "engine/audio/VoiceParams.h"

namespace engine {

// Mixes many voices into one mono stream. The main thread starts and steers
// voices through a command list taken with a brief lock; mix() runs on the
// output's thread and never waits for that lock: when the main thread holds
// it, the commands simply apply one block later.
class AudioMixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kMaxVoices = 64;
  static constexpr float kMaxPitch = 8.0f;

  AudioMixer();

  // Main thread.
  VoiceHandle play(AudioClipPtr clip, const VoiceParams& params);
  void stop(VoiceHandle voice);
  void setVolume(VoiceHandle voice, float volume);
  void setPitch(VoiceHandle voice, float pitch);
  void setLoop(VoiceHandle voice, bool loop);
  bool isPlaying(VoiceHandle voice) const;
  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_.load(std::memory_order_relaxed); }
  // Sounds started or still sounding.
  int playingCount() const;

  // Output thread: writes frames mono samples.
  void mix(float* out, int frames);
  // Output thread: moves every voice on by frames without making samples.
  void advance(int frames);

 private:
  enum class CommandKind : std::uint8_t { Play, Stop, Volume, Pitch, Loop };
  struct Command {
    CommandKind kind;
    VoiceHandle voice;
    AudioClipPtr clip;
    VoiceParams params;
  };

  std::uint32_t freeSlot();
  void push(Command command);
  void applyCommands();
  void apply(Command& command);
  bool current(VoiceHandle voice) const;

  // Main thread only.
  std::array<std::uint32_t, kMaxVoices> issued_{};
  std::array<std::uint64_t, kMaxVoices> startOrder_{};
  std::array<bool, kMaxVoices> stopped_{};
  std::uint64_t starts_ = 0;
  bool warnedFull_ = false;

  // Written by the output thread, read by the main thread.
  std::array<std::atomic<std::uint32_t>, kMaxVoices> finished_{};
  std::atomic<float> masterVolume_{1.0f};

  std::mutex commandLock_;
  std::vector<Command> pending_;

  // Output thread only.
  std::vector<Command> working_;
  std::array<AudioVoice, kMaxVoices> voices_{};
  AudioLimiter limiter_;
};

}  // namespace engine
