/*
 * Supplies layers that several effects reuse and the closing step that turns a buffer into a clip.
 * chime() writes its two tones straight into the buffer, while whoosh() and thud() return a tone
 * the caller must add. finish() changes the buffer in place, so it comes after the last layer.
 */
#include "game/content/sounds/EffectTones.h"

void EffectTones::chime(SynthBuffer& into, float start, float hz, float decay, float gain) {
  const EnvelopeShape strike{0.001f, decay, 0.0f, decay * 0.5f};
  into.add({.wave = SynthWave::Sine, .start = start, .length = decay, .fromHz = hz, .envelope = strike, .gain = gain});
  // The octave has 30% of the gain and half the decay, so the note mellows as it rings.
  into.add({.wave = SynthWave::Sine,
            .start = start,
            .length = decay * 0.5f,
            .fromHz = hz * 2.0f,
            .envelope = {0.001f, decay * 0.5f, 0.0f, decay * 0.4f},
            .gain = gain * 0.3f});
}

SynthTone EffectTones::whoosh(float start, float length, float fromHz, float toHz, float gain) {
  return {.wave = SynthWave::Noise,
          .start = start,
          .length = length,
          .envelope = {length * 0.4f, length, 0.6f, length * 0.5f},
          .gain = gain,
          .filter = FilterKind::BandPass,
          .cutoffFrom = fromHz,
          .cutoffTo = toHz,
          .cutoffTime = length * 1.3f,
          .resonance = 1.6f,
          .seed = 4242};
}

SynthTone EffectTones::thud(float start, float fromHz, float toHz, float decay, float gain) {
  return {.wave = SynthWave::Sine,
          .start = start,
          .length = decay * 0.5f,
          .fromHz = fromHz,
          .toHz = toHz,
          .glide = decay,
          .envelope = {0.001f, decay, 0.0f, decay * 0.5f},
          .gain = gain};
}

engine::AudioClipPtr EffectTones::finish(SynthBuffer& buffer, std::string name, float peak) {
  // Trimming first puts the fade on the audible end; normalising last makes the peak hold for the
  // final samples.
  buffer.trimTail(0.002f);  // -54 dB
  buffer.fadeOut(0.01f);
  buffer.normalize(peak);
  return buffer.toClip(std::move(name));
}
