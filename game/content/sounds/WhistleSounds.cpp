/*
 * Renders three whistle clips from one building block, toot(), which lays a warbling sine over a
 * band of noise around the same pitch. The clips differ in the number, timing and brightness of
 * their toots, and each goes through EffectTones::finish() under its SoundBank key.
 */
#include "game/content/sounds/WhistleSounds.h"

#include "game/content/sounds/EffectTones.h"

namespace {

// The pea rattling in the chamber makes the fast warble of a real whistle.
void toot(SynthBuffer& into, float start, float length, float brightness, float gain) {
  // The vibrato swings 0.6 semitone either way, from about 2801 to 3002 Hz, 32 times a second.
  into.add({.wave = SynthWave::Sine,
            .start = start,
            .length = length,
            .fromHz = 2900.0f,
            .envelope = {0.015f, 0.2f, 0.8f, 0.05f},
            .gain = gain,
            .vibratoHz = 32.0f,
            .vibratoSemitones = 0.6f,
            .filter = FilterKind::LowPass,
            .cutoffFrom = brightness});
  // Brightness does not reach this noise; its band stays at 2900 Hz.
  into.add({.wave = SynthWave::Noise,
            .start = start,
            .length = length,
            .envelope = {0.015f, 0.2f, 0.8f, 0.05f},
            .gain = gain * 0.25f,
            .filter = FilterKind::BandPass,
            .cutoffFrom = 2900.0f,
            .resonance = 3.0f,
            .seed = 61});
}

}  // namespace

engine::AudioClipPtr WhistleSounds::start() {
  SynthBuffer b(1.0f, false);
  toot(b, 0.0f, 0.5f, 9000.0f, 0.5f);
  // The first toot is held until 0.5 s, which leaves 0.12 s for its release before this one.
  toot(b, 0.62f, 0.2f, 9000.0f, 0.5f);
  return EffectTones::finish(b, "audioPoStart");
}

engine::AudioClipPtr WhistleSounds::near() {
  SynthBuffer b(0.55f, false);
  toot(b, 0.0f, 0.14f, 10000.0f, 0.5f);
  toot(b, 0.22f, 0.2f, 10000.0f, 0.5f);
  return EffectTones::finish(b, "audioPoNear");
}

engine::AudioClipPtr WhistleSounds::far() {
  SynthBuffer b(0.6f, false);
  // Distance takes the top off and the level down.
  toot(b, 0.0f, 0.35f, 2200.0f, 0.5f);
  return EffectTones::finish(b, "audioPoFar", 0.4f);
}
