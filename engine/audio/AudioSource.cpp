/*
 * Keeps one player's settings and the handles of the sounds it started, and turns calls into mixer
 * requests. Setters store the value first and pass it to the running voice only if audio is open,
 * so settings made earlier still reach the next play().
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Finiteness is tested first because NaN fails both range comparisons and would be returned as it
// is. An infinite pitch gives the fallback 1, not the upper limit, while a volume of 1.5 becomes
// 1.
float checked(const GameObject& owner, float value, float fallback, float high, const char* what) {
  if (!std::isfinite(value)) {
    log("AudioSource on \"", owner.name(), "\": ", what, " is not a number; using ", fallback);
    return fallback;
  }
  if (value < 0.0f || value > high) {
    const float kept = std::clamp(value, 0.0f, high);
    log("AudioSource on \"", owner.name(), "\": ", what, " ", value, " is outside 0..", high, "; using ", kept);
    return kept;
  }
  return value;
}

}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip_(other.clip_), volume_(other.volume_), pitch_(other.pitch_), loop_(other.loop_) {}

void AudioSource::setVolume(float volume) {
  volume_ = checked(gameObject(), volume, 1.0f, 1.0f, "volume");
  if (Audio::isOpen()) Audio::mixer().setVolume(voice_, volume_);
}

void AudioSource::setPitch(float pitch) {
  pitch_ = checked(gameObject(), pitch, 1.0f, AudioMixer::kMaxPitch, "pitch");
  if (Audio::isOpen()) Audio::mixer().setPitch(voice_, pitch_);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (Audio::isOpen()) Audio::mixer().setLoop(voice_, loop_);
}

bool AudioSource::canPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  log("AudioSource on \"", gameObject().name(), "\": ", what, " while inactive or disabled; ignored");
  return false;
}

void AudioSource::play() {
  if (!canPlay("play")) return;
  AudioMixer& mixer = Audio::mixer();
  mixer.stop(voice_);
  // Dropped before the clip test, so that without a clip isPlaying() does not go on asking about
  // the replaced sound.
  voice_ = {};
  if (!clip_) return;  // a player without a clip is silent, as a missing clip should be
  voice_ = mixer.play(clip_, {volume_, pitch_, loop_});
}

void AudioSource::stop() {
  if (!Audio::isOpen()) return;
  AudioMixer& mixer = Audio::mixer();
  mixer.stop(voice_);
  for (VoiceHandle shot : oneShots_) mixer.stop(shot);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const { return Audio::isOpen() && Audio::mixer().isPlaying(voice_); }

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip || !canPlay("playOneShot")) return;
  AudioMixer& mixer = Audio::mixer();
  // Finished shots are dropped here; otherwise their handles would pile up until stop().
  std::erase_if(oneShots_, [&](VoiceHandle shot) { return !mixer.isPlaying(shot); });
  const float scale = checked(gameObject(), volumeScale, 1.0f, 1.0f, "one-shot volume");
  // The product is fixed at the start: 0.5 times 0.5 plays at 0.25, and a later setVolume() leaves
  // it alone.
  oneShots_.push_back(mixer.play(std::move(clip), {volume_ * scale, pitch_, false}));
}

}  // namespace engine
