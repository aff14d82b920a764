#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/content/sounds/SynthTone.h"

// A mono sample buffer that tones are mixed into. A looping buffer wraps the
// tails of its last notes round to its start, so the loop has no seam; a
// one-shot buffer grows to hold the tails instead.
class SynthBuffer {
 public:
  static constexpr float kSampleRate = 44100.0f;
  static constexpr float kMaxToneSeconds = 10.0f;

  // seconds: the length of a loop, or the least length of a one-shot.
  SynthBuffer(float seconds, bool loops);
  explicit SynthBuffer(std::size_t frames, bool loops);

  void add(const SynthTone& tone);
  void mixIn(std::span<const float> source, std::size_t at, float gain);
  // A feedback echo; on a looping buffer it settles as if the loop had
  // already been playing.
  void echo(float delaySeconds, float feedback, float wet);
  // Cuts a one-shot's end where it has faded below that fraction of its
  // peak: an inaudible tail would only keep a player busy.
  void trimTail(float belowPeak);
  // Takes a one-shot's last moments down to silence.
  void fadeOut(float seconds);
  void normalize(float peak);
  float peak() const;

  std::size_t frames() const { return samples_.size(); }
  std::span<const float> samples() const { return samples_; }
  engine::AudioClipPtr toClip(std::string name) const;

 private:
  void addAt(std::size_t index, float value);

  std::vector<float> samples_;
  bool loops_;
};
