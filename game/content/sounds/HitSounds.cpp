/*
 * Synthesises the crash, breakage and recovery clips by stacking tones in one buffer and passing
 * it to EffectTones::finish. Impacts pair a noise burst with a falling thud, while glass and
 * recovery are built from chimes. Layer gains matter relative to each other, since finish() sets
 * the final peak. Noise seeds and the shard generator are fixed, so a rebuilt clip uses the same
 * numbers.
 */
#include "game/content/sounds/HitSounds.h"

#include <cstdint>

#include "game/content/sounds/EffectTones.h"

namespace {

// The same shards every time: the bank is rebuilt at each start.
class Shards {
 public:
  // Unsigned overflow wraps and is part of the generator. Dropping the low 8 bits leaves 24, which
  // a float holds exactly, and dividing by 2^24 gives a value from 0 up to but not including 1.
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }

 private:
  std::uint32_t state_ = 12345u;
};

}  // namespace

engine::AudioClipPtr HitSounds::collider() {
  SynthBuffer b(0.45f, false);
  b.add(EffectTones::thud(0.0f, 150.0f, 55.0f, 0.14f, 0.9f));
  b.add({.wave = SynthWave::Noise,
         .length = 0.03f,
         .envelope = {0.001f, 0.05f, 0.0f, 0.04f},
         .gain = 0.45f,
         .filter = FilterKind::LowPass,
         .cutoffFrom = 1400.0f,
         .seed = 3});
  // Enters at 0.03 s, just as the noise burst reaches its length, so the buzz follows the impact
  // instead of hiding under it.
  b.add({.wave = SynthWave::Square,
         .start = 0.03f,
         .length = 0.08f,
         .fromHz = 320.0f,
         .toHz = 180.0f,
         .envelope = {0.005f, 0.1f, 0.3f, 0.06f},
         .gain = 0.15f,
         .filter = FilterKind::LowPass,
         .cutoffFrom = 900.0f});
  return EffectTones::finish(b, "audioCollider");
}

engine::AudioClipPtr HitSounds::colliderDie() {
  SynthBuffer b(1.4f, false);
  b.add({.wave = SynthWave::Noise,
         .length = 0.1f,
         .envelope = {0.001f, 0.35f, 0.0f, 0.3f},
         .gain = 0.8f,
         .filter = FilterKind::LowPass,
         .cutoffFrom = 5000.0f,
         .cutoffTo = 300.0f,
         .cutoffTime = 0.8f,
         .seed = 8});
  // Starts together with the noise burst; the saw below waits until 0.15 s so that the blow is
  // heard first.
  b.add(EffectTones::thud(0.0f, 110.0f, 35.0f, 0.4f, 0.9f));
  // The falling "wah" tells the player this one was fatal.
  b.add({.wave = SynthWave::Saw,
         .start = 0.15f,
         .length = 0.6f,
         .fromHz = 440.0f,
         .toHz = 110.0f,
         .glide = 0.7f,
         .envelope = {0.02f, 0.4f, 0.3f, 0.2f},
         .gain = 0.3f,
         .vibratoHz = 7.0f,
         .vibratoSemitones = 0.2f,
         .filter = FilterKind::LowPass,
         .cutoffFrom = 1600.0f,
         .cutoffTo = 300.0f,
         .cutoffTime = 0.7f,
         .detuneCents = 8.0f});
  return EffectTones::finish(b, "audioColliderDie");
}

engine::AudioClipPtr HitSounds::brokenGlass() {
  SynthBuffer b(0.9f, false);
  b.add({.wave = SynthWave::Noise,
         .length = 0.02f,
         .envelope = {0.001f, 0.08f, 0.0f, 0.06f},
         .gain = 0.5f,
         .filter = FilterKind::HighPass,
         .cutoffFrom = 3000.0f,
         .seed = 41});
  Shards shards;
  for (int i = 0; i < 16; ++i) {
    // The product of two draws crowds the shards towards the start: 0.5 and 0.5 give 0.0875 s, not
    // 0.175 s. Each shard takes five draws in all, so adding or moving one changes the shards
    // after it.
    const float start = 0.35f * shards.next() * shards.next();
    // Pitches run from 2500 to just under 7000 Hz; chime() adds an octave above, up to about 14000
    // Hz.
    const float hz = 2500.0f + 4500.0f * shards.next();
    const float decay = 0.04f + 0.08f * shards.next();
    EffectTones::chime(b, start, hz, decay, 0.15f + 0.15f * shards.next());
  }
  return EffectTones::finish(b, "audioBrokenGlass");
}

engine::AudioClipPtr HitSounds::reborn() {
  SynthBuffer b(1.5f, false);
  const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f, 1568.0f, 2093.0f};
  // A rising C major arpeggio from C5 to C7, one note each 0.07 s, the last at 0.42 s. The bound
  // of 7 must match the length of `notes`.
  for (int i = 0; i < 7; ++i) EffectTones::chime(b, 0.07f * i, notes[i], 0.4f, 0.3f);
  // C4, E4 and G4 form the same chord an octave below the first chimes, and their filter opens
  // from 500 to 3000 Hz as they swell.
  for (float hz : {261.6f, 329.6f, 392.0f})
    b.add({.wave = SynthWave::Saw,
           .length = 0.6f,
           .fromHz = hz,
           .envelope = {0.3f, 0.4f, 0.7f, 0.3f},
           .gain = 0.12f,
           .filter = FilterKind::LowPass,
           .cutoffFrom = 500.0f,
           .cutoffTo = 3000.0f,
           .cutoffTime = 0.6f,
           .detuneCents = 10.0f});
  b.add({.wave = SynthWave::Noise,
         .start = 0.3f,
         .length = 0.5f,
         .envelope = {0.2f, 0.3f, 0.3f, 0.3f},
         .gain = 0.12f,
         .filter = FilterKind::BandPass,
         .cutoffFrom = 7000.0f,
         .resonance = 2.0f,
         .seed = 19});
  return EffectTones::finish(b, "audioParReborn");
}

engine::AudioClipPtr HitSounds::skisCrash() {
  SynthBuffer b(0.6f, false);
  b.add({.wave = SynthWave::Noise,
         .length = 0.04f,
         .envelope = {0.001f, 0.1f, 0.0f, 0.08f},
         .gain = 0.7f,
         .filter = FilterKind::BandPass,
         .cutoffFrom = 2200.0f,
         .cutoffTo = 500.0f,
         .cutoffTime = 0.2f,
         .resonance = 1.2f,
         .seed = 29});
  // Falls two octaves, from 880 to 220 Hz, slightly behind the noise and thud that start at zero.
  b.add({.wave = SynthWave::Square,
         .start = 0.02f,
         .length = 0.15f,
         .fromHz = 880.0f,
         .toHz = 220.0f,
         .glide = 0.25f,
         .envelope = {0.002f, 0.2f, 0.2f, 0.1f},
         .gain = 0.25f,
         .filter = FilterKind::LowPass,
         .cutoffFrom = 3000.0f});
  b.add(EffectTones::thud(0.0f, 140.0f, 60.0f, 0.12f, 0.6f));
  return EffectTones::finish(b, "audioParColSkis");
}
