/*
 * Plays up to kMaxVoices sounds, split between a main thread that hands out voices and an output
 * thread that renders them. play() picks a slot, gives it a fresh generation and queues a command;
 * mix() or advance() takes the queue, runs the voices and reports a finished one by storing its
 * generation in finished_. Comparing generations tells both sides whether a handle, command or
 * report still concerns the sound now in the slot.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Unique across mixers, so a handle kept from a closed mixer never names a
// sound of the next one.
std::uint32_t nextGeneration() {
  static std::atomic<std::uint32_t> counter{0};
  std::uint32_t generation = ++counter;
  // Zero is skipped when the counter wraps, because issued_ uses it for a slot that has not been
  // used.
  if (generation == 0) generation = ++counter;
  return generation;
}

// Out-of-range values are clamped and non-finite ones replaced: a volume of 1.5 becomes 1, and a
// NaN becomes the fallback.
float checked(float value, float fallback, float low, float high, const char* what) {
  if (!std::isfinite(value)) {
    log("AudioMixer: ", what, " is not a number; using ", fallback);
    return fallback;
  }
  if (value < low || value > high) {
    const float kept = std::clamp(value, low, high);
    log("AudioMixer: ", what, " ", value, " is outside ", low, "..", high, "; using ", kept);
    return kept;
  }
  return value;
}

VoiceParams checked(const VoiceParams& params) {
  return {checked(params.volume, 1.0f, 0.0f, 1.0f, "volume"),
          checked(params.pitch, 1.0f, 0.0f, AudioMixer::kMaxPitch, "pitch"), params.loop};
}

}  // namespace

AudioMixer::AudioMixer() {
  pending_.reserve(256);
  working_.reserve(256);
}

bool AudioMixer::current(VoiceHandle voice) const {
  return voice.valid() && voice.slot < kMaxVoices && issued_[voice.slot] == voice.generation;
}

// A stopped sound reads as not playing at once, before the output thread has seen the command. The
// acquire load pairs with the release store in mix() and advance().
bool AudioMixer::isPlaying(VoiceHandle voice) const {
  return current(voice) && !stopped_[voice.slot] &&
         finished_[voice.slot].load(std::memory_order_acquire) != voice.generation;
}

int AudioMixer::playingCount() const {
  int count = 0;
  // An unused slot has 0 in both issued_ and finished_, so it is not counted.
  for (std::uint32_t slot = 0; slot < kMaxVoices; ++slot)
    if (isPlaying({slot, issued_[slot]})) ++count;
  return count;
}

// A stopped voice keeps its slot until the output thread reports it finished.
std::uint32_t AudioMixer::freeSlot() {
  for (std::uint32_t slot = 0; slot < kMaxVoices; ++slot)
    if (issued_[slot] == 0 || finished_[slot].load(std::memory_order_acquire) == issued_[slot]) return slot;
  if (!warnedFull_) {
    log("AudioMixer: all ", kMaxVoices, " voices are busy; the oldest sound is cut off");
    warnedFull_ = true;
  }
  // Reached only when every slot has been issued, so each entry holds a real start number and the
  // smallest is the oldest sound.
  const auto oldest = std::min_element(startOrder_.begin(), startOrder_.end());
  return static_cast<std::uint32_t>(oldest - startOrder_.begin());
}

VoiceHandle AudioMixer::play(AudioClipPtr clip, const VoiceParams& params) {
  if (!clip) return {};
  const std::uint32_t slot = freeSlot();
  const VoiceHandle voice{slot, nextGeneration()};
  // If the slot was taken from a sound still running, its old handle stops matching here, and a
  // late finish report for it cannot end the new sound.
  issued_[slot] = voice.generation;
  stopped_[slot] = false;
  startOrder_[slot] = ++starts_;
  push({CommandKind::Play, voice, std::move(clip), checked(params)});
  return voice;
}

void AudioMixer::stop(VoiceHandle voice) {
  // A repeated stop, or one for a finished sound, queues nothing.
  if (!isPlaying(voice)) return;
  stopped_[voice.slot] = true;
  push({CommandKind::Stop, voice, nullptr, {}});
}

void AudioMixer::setVolume(VoiceHandle voice, float volume) {
  if (!current(voice)) return;
  push({CommandKind::Volume, voice, nullptr, {checked(volume, 1.0f, 0.0f, 1.0f, "volume"), 1.0f, false}});
}

void AudioMixer::setPitch(VoiceHandle voice, float pitch) {
  if (!current(voice)) return;
  push({CommandKind::Pitch, voice, nullptr, {1.0f, checked(pitch, 1.0f, 0.0f, AudioMixer::kMaxPitch, "pitch"), false}});
}

void AudioMixer::setLoop(VoiceHandle voice, bool loop) {
  if (!current(voice)) return;
  push({CommandKind::Loop, voice, nullptr, {1.0f, 1.0f, loop}});
}

void AudioMixer::setMasterVolume(float volume) {
  masterVolume_.store(checked(volume, 1.0f, 0.0f, 1.0f, "master volume"), std::memory_order_relaxed);
}

void AudioMixer::push(Command command) {
  std::lock_guard lock(commandLock_);
  pending_.push_back(std::move(command));
}

void AudioMixer::applyCommands() {
  // If the lock is taken, the commands stay in pending_ for the next block, as waiting here could
  // starve the output.
  std::unique_lock lock(commandLock_, std::try_to_lock);
  if (!lock.owns_lock()) return;
  // working_ was emptied after the last round, so pending_ gets an empty vector that keeps its
  // capacity. Only the swap needs the lock; applying the commands does not hold up the main
  // thread.
  working_.swap(pending_);
  lock.unlock();
  for (Command& command : working_) apply(command);
  working_.clear();
}

void AudioMixer::apply(Command& command) {
  AudioVoice& voice = voices_[command.voice.slot];
  // Play skips the generation check below, since it is what brings the new generation into the
  // slot.
  if (command.kind == CommandKind::Play) {
    voice.start(std::move(command.clip), command.params, command.voice.generation);
    return;
  }
  // Drops commands for a sound that ended, or lost its slot, while they were queued.
  if (!voice.active() || voice.generation() != command.voice.generation) return;
  switch (command.kind) {
    case CommandKind::Stop: voice.release(); break;
    case CommandKind::Volume: voice.setVolume(command.params.volume); break;
    case CommandKind::Pitch: voice.setPitch(command.params.pitch); break;
    case CommandKind::Loop: voice.setLoop(command.params.loop); break;
    case CommandKind::Play: break;
  }
}

void AudioMixer::mix(float* out, int frames) {
  if (frames <= 0) return;
  applyCommands();
  std::fill(out, out + frames, 0.0f);
  for (std::uint32_t slot = 0; slot < kMaxVoices; ++slot) {
    AudioVoice& voice = voices_[slot];
    if (!voice.active()) continue;
    if (!voice.render(out, frames, kSampleRate)) {
      finished_[slot].store(voice.generation(), std::memory_order_release);
      voice.clear();
    }
  }
  const float master = masterVolume_.load(std::memory_order_relaxed);
  for (int i = 0; i < frames; ++i) out[i] *= master;
  // The limiter runs last, so it sees the levels after the master volume.
  limiter_.process(out, frames);
}

// Applies commands and reports finished voices just as mix() does, so sounds end on time even when
// nobody hears them.
void AudioMixer::advance(int frames) {
  if (frames <= 0) return;
  applyCommands();
  for (std::uint32_t slot = 0; slot < kMaxVoices; ++slot) {
    AudioVoice& voice = voices_[slot];
    if (voice.active() && !voice.advance(frames, kSampleRate)) {
      finished_[slot].store(voice.generation(), std::memory_order_release);
      voice.clear();
    }
  }
}

}  // namespace engine
