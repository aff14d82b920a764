/*
 * Synthesises the clips for swipes, ski pickup, rocket, cable and trampoline. Each method fills
 * its own local buffer with one or more tones and hands it to EffectTones::finish, which trims,
 * fades, normalises and names the clip. Pitch and filter sweeps carry the direction of a move,
 * rising for upward ones and falling for swipeDown().
 */
#include "game/content/sounds/MoveSounds.h"

#include "game/content/sounds/EffectTones.h"

engine::AudioClipPtr MoveSounds::swipeMove() {
  SynthBuffer b(0.3f, false);
  b.add(EffectTones::whoosh(0.0f, 0.09f, 900.0f, 3200.0f, 0.8f));
  // Peaks at 0.7 rather than the default 0.8, so this clip sits a little below the others here.
  return EffectTones::finish(b, "audioSwipeMove", 0.7f);
}

engine::AudioClipPtr MoveSounds::swipeUp() {
  SynthBuffer b(0.35f, false);
  // The pitch climbs from 230 to 700 Hz, the counterpart of the 420 to 140 Hz fall in swipeDown().
  // Its glide of 0.13 s is longer than the tone's 0.1 s length.
  b.add({.wave = SynthWave::Square,
         .length = 0.1f,
         .fromHz = 230.0f,
         .toHz = 700.0f,
         .glide = 0.13f,
         .envelope = {0.003f, 0.12f, 0.4f, 0.06f},
         .gain = 0.3f,
         .filter = FilterKind::LowPass,
         .cutoffFrom = 2600.0f,
         .pulseWidth = 0.3f});
  b.add(EffectTones::whoosh(0.0f, 0.12f, 1000.0f, 4000.0f, 0.45f));
  return EffectTones::finish(b, "audioSwipeUp");
}

engine::AudioClipPtr MoveSounds::swipeDown() {
  SynthBuffer b(0.4f, false);
  // The low-pass closes from 3200 to 350 Hz over 0.22 s, so the noise darkens while the triangle
  // below drops in pitch.
  b.add({.wave = SynthWave::Noise,
         .length = 0.12f,
         .envelope = {0.02f, 0.12f, 0.5f, 0.08f},
         .gain = 0.7f,
         .filter = FilterKind::LowPass,
         .cutoffFrom = 3200.0f,
         .cutoffTo = 350.0f,
         .cutoffTime = 0.22f,
         .resonance = 1.2f,
         .seed = 17});
  b.add({.wave = SynthWave::Triangle,
         .length = 0.1f,
         .fromHz = 420.0f,
         .toHz = 140.0f,
         .glide = 0.16f,
         .envelope = {0.004f, 0.12f, 0.3f, 0.06f},
         .gain = 0.3f});
  return EffectTones::finish(b, "audioSwipeDown");
}

engine::AudioClipPtr MoveSounds::upSkis() {
  SynthBuffer b(0.8f, false);
  b.add({.wave = SynthWave::Saw,
         .length = 0.32f,
         .fromHz = 110.0f,
         .toHz = 220.0f,
         .glide = 0.3f,
         .envelope = {0.01f, 0.3f, 0.5f, 0.1f},
         .gain = 0.45f,
         .filter = FilterKind::LowPass,
         .cutoffFrom = 400.0f,
         .cutoffTo = 2600.0f,
         .cutoffTime = 0.3f,
         .resonance = 2.2f,
         .detuneCents = 10.0f});
  // The chimes start at 0.26 and 0.32 s, as the saw's 0.3 s rise tops out. 2637 Hz is a fifth
  // above 1760 Hz, a ratio of about 1.5.
  EffectTones::chime(b, 0.26f, 1760.0f, 0.25f, 0.3f);
  EffectTones::chime(b, 0.32f, 2637.0f, 0.25f, 0.25f);
  return EffectTones::finish(b, "audioUpSkis");
}

engine::AudioClipPtr MoveSounds::rocket() {
  SynthBuffer b(1.7f, false);
  b.add({.wave = SynthWave::Noise,
         .length = 1.0f,
         .envelope = {0.12f, 0.3f, 0.7f, 0.15f},
         .gain = 0.9f,
         .filter = FilterKind::LowPass,
         .cutoffFrom = 300.0f,
         .cutoffTo = 1900.0f,
         .cutoffTime = 0.6f,
         .resonance = 1.0f,
         .seed = 23});
  // The fixed 320 Hz low-pass keeps this layer a rumble under the noise, whose own filter opens to
  // 1900 Hz.
  b.add({.wave = SynthWave::Saw,
         .length = 1.0f,
         .fromHz = 60.0f,
         .toHz = 140.0f,
         .glide = 0.8f,
         .envelope = {0.1f, 0.3f, 0.6f, 0.15f},
         .gain = 0.3f,
         .filter = FilterKind::LowPass,
         .cutoffFrom = 320.0f});
  return EffectTones::finish(b, "audioRocket");
}

engine::AudioClipPtr MoveSounds::cable() {
  SynthBuffer b(1.1f, false);
  b.add({.wave = SynthWave::Saw,
         .length = 0.6f,
         .fromHz = 180.0f,
         .toHz = 720.0f,
         .glide = 0.6f,
         .envelope = {0.02f, 0.3f, 0.6f, 0.15f},
         .gain = 0.35f,
         .vibratoHz = 18.0f,
         .vibratoSemitones = 0.5f,
         .filter = FilterKind::LowPass,
         .cutoffFrom = 2500.0f,
         .resonance = 1.5f});
  // Rises one octave while the saw rises two over the same 0.6 s, so the gap between them widens
  // from one octave (90 and 180 Hz) to two (180 and 720 Hz).
  b.add({.wave = SynthWave::Square,
         .length = 0.6f,
         .fromHz = 90.0f,
         .toHz = 180.0f,
         .glide = 0.6f,
         .envelope = {0.02f, 0.3f, 0.5f, 0.15f},
         .gain = 0.2f,
         .filter = FilterKind::LowPass,
         .cutoffFrom = 600.0f});
  return EffectTones::finish(b, "audioCable");
}

engine::AudioClipPtr MoveSounds::trampoline() {
  SynthBuffer b(0.8f, false);
  b.add(EffectTones::thud(0.0f, 130.0f, 60.0f, 0.12f, 0.6f));
  // The wide vibrato makes the spring: 13 Hz over 0.3 s gives about four wobbles while the pitch
  // rises.
  b.add({.wave = SynthWave::Triangle,
         .start = 0.02f,
         .length = 0.3f,
         .fromHz = 220.0f,
         .toHz = 480.0f,
         .glide = 0.35f,
         .envelope = {0.004f, 0.25f, 0.3f, 0.12f},
         .gain = 0.55f,
         .vibratoHz = 13.0f,
         .vibratoSemitones = 1.4f});
  return EffectTones::finish(b, "audioTrapoline");
}
