/*
 * Mixes synthesised tones, raw samples and echoes into one float buffer and hands the result over
 * as a clip. add() runs oscillator, optional filter and envelope sample by sample; both it and
 * mixIn() write through addAt(), which decides between wrapping and growing. Trimming, fading and
 * levelling work on the samples as they stand, so they belong after the mixing, with toClip()
 * last.
 */
#include "game/content/sounds/SynthBuffer.h"

#include <algorithm>
#include <cmath>

namespace {

float semitoneRatio(float semitones) { return std::exp2(semitones / 12.0f); }

// Exponential glide: equal musical steps per unit of time.
float glideAt(float from, float to, float t, float duration) {
  // A target of zero or less means no glide. Past the duration the target holds: 400 to 100 over 1
  // s gives 200 at 0.5 s and 100 from 1 s on.
  if (to <= 0.0f || duration <= 0.0f) return from;
  const float u = std::min(t / duration, 1.0f);
  return from * std::pow(to / from, u);
}

}  // namespace

SynthBuffer::SynthBuffer(float seconds, bool loops)
    : SynthBuffer(static_cast<std::size_t>(std::max(seconds, 0.0f) * kSampleRate), loops) {}

SynthBuffer::SynthBuffer(std::size_t frames, bool loops) : samples_(frames, 0.0f), loops_(loops) {}

void SynthBuffer::addAt(std::size_t index, float value) {
  if (index >= samples_.size()) {
    if (loops_) {
      samples_[index % samples_.size()] += value;
      return;
    }
    samples_.resize(index + 1, 0.0f);  // a one-shot grows to hold its tails
  }
  samples_[index] += value;
}

void SynthBuffer::add(const SynthTone& tone) {
  if (samples_.empty() || tone.fromHz <= 0.0f) return;
  SynthOscillator main(tone.wave, tone.pulseWidth, tone.seed);
  // Another seed and a phase 0.37 of a cycle on keep the second voice from starting in step with
  // the first.
  SynthOscillator wide(tone.wave, tone.pulseWidth, tone.seed * 7919u + 1u, 0.37f);
  const float detune = semitoneRatio(tone.detuneCents / 100.0f);
  const bool doubled = tone.detuneCents > 0.0f;
  SynthFilter filter(tone.filter, tone.resonance);
  SynthOscillator vibrato(SynthWave::Sine);
  SynthEnvelope envelope(tone.envelope, tone.length);
  const float glide = tone.glide > 0.0f ? tone.glide : tone.length;
  const float sweep = tone.cutoffTime > 0.0f ? tone.cutoffTime : tone.length;
  const auto first = static_cast<std::size_t>(std::max(tone.start, 0.0f) * kSampleRate);
  // A looping buffer takes at most one full pass of a tone; a one-shot one
  // is never let run away with a tone that does not fade.
  const std::size_t limit = loops_ ? samples_.size() : static_cast<std::size_t>(kMaxToneSeconds * kSampleRate);
  for (std::size_t i = 0; i < limit && !envelope.done(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    float hz = glideAt(tone.fromHz, tone.toHz, t, glide);
    if (tone.vibratoSemitones > 0.0f) hz *= semitoneRatio(tone.vibratoSemitones * vibrato.next(tone.vibratoHz));
    float value = main.next(hz);
    if (doubled) value = 0.5f * (value + wide.next(hz * detune));
    if (tone.filter != FilterKind::None) {
      // Retuning costs a tan(), so it runs every 16th sample; sample 0 is one of them, so the
      // filter's initial 1000 Hz is never heard.
      if ((i & 15) == 0) filter.setCutoff(glideAt(tone.cutoffFrom, tone.cutoffTo, t, sweep));
      value = filter.process(value);
    }
    addAt(first + i, value * envelope.next() * tone.gain);
  }
}

// The source must not be a view of this same one-shot buffer, since growing can move the samples.
void SynthBuffer::mixIn(std::span<const float> source, std::size_t at, float gain) {
  for (std::size_t i = 0; i < source.size(); ++i) addAt(at + i, source[i] * gain);
}

void SynthBuffer::echo(float delaySeconds, float feedback, float wet) {
  const auto delay = static_cast<std::size_t>(delaySeconds * kSampleRate);
  const std::size_t n = samples_.size();
  if (delay == 0 || delay >= n) return;
  // Echoes build up apart from the samples, so each pass reads the dry signal unchanged. A sample
  // of 1.0 with feedback 0.5 returns as 0.5, then 0.25, each times wet. A one-shot does not grow
  // here, so echoes past its end are lost.
  std::vector<float> echoes(n, 0.0f);
  // Two passes round a loop: the second one hears the echoes of the first.
  const std::size_t passes = loops_ ? 2 : 1;
  for (std::size_t pass = 0; pass < passes; ++pass)
    for (std::size_t i = 0; i < n; ++i) {
      const bool hasPast = i >= delay || (loops_ && pass > 0);
      const float past = hasPast ? echoes[(i + n - delay) % n] : 0.0f;
      const float from = i >= delay || loops_ ? samples_[(i + n - delay) % n] : 0.0f;
      echoes[i] = (from + past) * feedback;
    }
  for (std::size_t i = 0; i < n; ++i) samples_[i] += echoes[i] * wet;
}

float SynthBuffer::peak() const {
  float high = 0.0f;
  for (float s : samples_) high = std::max(high, std::fabs(s));
  return high;
}

void SynthBuffer::trimTail(float belowPeak) {
  // In a silent buffer the floor is 0 and every sample counts as inaudible, so at most the 220
  // samples of margin remain.
  const float floor = peak() * belowPeak;
  std::size_t end = samples_.size();
  while (end > 0 && std::fabs(samples_[end - 1]) <= floor) --end;
  // A few milliseconds past the last audible sample, for the fade to work in.
  end = std::min(samples_.size(), end + static_cast<std::size_t>(0.005f * kSampleRate));
  samples_.resize(end);
}

void SynthBuffer::fadeOut(float seconds) {
  const auto frames = std::min(samples_.size(), static_cast<std::size_t>(seconds * kSampleRate));
  // The ramp ends on exactly 0: over 4 frames the factors are 0.75, 0.5, 0.25 and 0.
  const std::size_t from = samples_.size() - frames;
  for (std::size_t i = 0; i < frames; ++i)
    samples_[from + i] *= 1.0f - static_cast<float>(i + 1) / static_cast<float>(frames);
}

void SynthBuffer::normalize(float target) {
  const float high = peak();
  if (high <= 0.0f) return;
  const float gain = target / high;
  for (float& s : samples_) s *= gain;
}

engine::AudioClipPtr SynthBuffer::toClip(std::string name) const {
  // Only the name and samples are passed on, not the rate or whether the buffer loops.
  return engine::AudioClip::fromFloat(std::move(name), samples_);
}
