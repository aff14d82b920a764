#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceHandle.h"
#include "engine/core/Component.h"

namespace engine {

// A sound player on a scene object: one clip at a time with its volume,
// pitch and looping, plus any number of one-shot sounds over it.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  // A copy takes the settings; it does not take over the sound playing.
  AudioSource(const AudioSource& other);

  const AudioClipPtr& clip() const { return clip_; }
  // Takes effect at the next play().
  void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  void setVolume(float volume);  // 0..1, also for the sound playing now
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  // playback rate, 0..8
  bool loop() const { return loop_; }
  void setLoop(bool loop);

  // Starts the clip from its beginning, replacing what this player played.
  void play();
  // Stops the clip and every one-shot.
  void stop();
  // The clip started with play() is still sounding (one-shots do not count).
  bool isPlaying() const;
  // Plays a clip over the current one at this player's pitch, without
  // replacing it; volumeScale multiplies the player's volume.
  void playOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

 protected:
  void disabled() override { stop(); }
  void destroyed() override { stop(); }

 private:
  bool canPlay(const char* what) const;

  AudioClipPtr clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  VoiceHandle voice_;
  std::vector<VoiceHandle> oneShots_;
};

}  // namespace engine
