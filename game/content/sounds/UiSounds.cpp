/*
 * Renders the clips for buttons, messages and rewards from short lists of tones. Each method fills
 * its own one-shot SynthBuffer and passes it to EffectTones::finish() with the clip name. That
 * name repeats the key in SoundBank's table, so the two change together. The buffer length is only
 * a starting size, as tones that run past it make it grow.
 */
#include "game/content/sounds/UiSounds.h"

#include "game/content/sounds/EffectTones.h"

engine::AudioClipPtr UiSounds::button() {
  SynthBuffer b(0.12f, false);
  // The glide outlasts the held 20 ms, so the pitch goes on falling in the release: about 900 Hz
  // when the hold ends, 700 Hz at 35 ms.
  b.add({.wave = SynthWave::Sine,
         .length = 0.02f,
         .fromHz = 1250.0f,
         .toHz = 700.0f,
         .glide = 0.035f,
         .envelope = {0.001f, 0.03f, 0.0f, 0.02f},
         .gain = 0.7f});
  b.add({.wave = SynthWave::Triangle,
         .length = 0.004f,
         .fromHz = 2600.0f,
         .envelope = {0.0005f, 0.006f, 0.0f, 0.004f},
         .gain = 0.25f});
  return EffectTones::finish(b, "audioButton");
}

engine::AudioClipPtr UiSounds::tapPlay() {
  SynthBuffer b(0.5f, false);
  const SynthTone note{.wave = SynthWave::Square,
                       .length = 0.06f,
                       .fromHz = 1046.5f,
                       .envelope = {0.002f, 0.08f, 0.3f, 0.06f},
                       .gain = 0.25f,
                       .filter = FilterKind::LowPass,
                       .cutoffFrom = 4000.0f,
                       .pulseWidth = 0.25f};
  b.add(note);
  // The copy keeps the wave, gain, filter and pulse width. It enters 15 ms after the first note's
  // hold ends, a fifth higher.
  SynthTone high = note;
  high.start = 0.075f;
  high.length = 0.14f;
  high.fromHz = 1568.0f;
  high.envelope = {0.002f, 0.15f, 0.2f, 0.1f};
  b.add(high);
  EffectTones::chime(b, 0.075f, 3136.0f, 0.2f, 0.15f);
  return EffectTones::finish(b, "audioTapPlay");
}

engine::AudioClipPtr UiSounds::showMessage() {
  SynthBuffer b(0.4f, false);
  // The note is held for only 70 of the glide's 80 ms, so the pitch is near 829 Hz when the
  // release starts.
  b.add({.wave = SynthWave::Sine,
         .length = 0.07f,
         .fromHz = 320.0f,
         .toHz = 950.0f,
         .glide = 0.08f,
         .envelope = {0.004f, 0.08f, 0.3f, 0.04f},
         .gain = 0.6f});
  EffectTones::chime(b, 0.06f, 1318.5f, 0.16f, 0.3f);
  return EffectTones::finish(b, "audioShowMessage");
}

engine::AudioClipPtr UiSounds::bonusText() {
  SynthBuffer b(0.8f, false);
  const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
  // Notes start at 0, 65, 130 and 195 ms; chime and triangle get the same time and pitch so that
  // they sound as one note.
  for (int i = 0; i < 4; ++i) {
    EffectTones::chime(b, 0.065f * i, notes[i], 0.22f, 0.4f);
    b.add({.wave = SynthWave::Triangle,
           .start = 0.065f * i,
           .length = 0.04f,
           .fromHz = notes[i],
           .envelope = {0.002f, 0.06f, 0.0f, 0.05f},
           .gain = 0.2f});
  }
  return EffectTones::finish(b, "audioBonusText");
}

engine::AudioClipPtr UiSounds::eatBonusBox() {
  SynthBuffer b(0.7f, false);
  for (float hz : {784.0f, 987.8f, 1174.7f, 1568.0f}) EffectTones::chime(b, 0.0f, hz, 0.35f, 0.25f);
  // fromHz stays at its default of 440: noise ignores pitch, but add() skips a tone whose fromHz
  // is not positive. With no cutoffTime the band climbs over the held 0.15 s.
  b.add({.wave = SynthWave::Noise,
         .start = 0.02f,
         .length = 0.15f,
         .envelope = {0.02f, 0.12f, 0.0f, 0.1f},
         .gain = 0.25f,
         .filter = FilterKind::BandPass,
         .cutoffFrom = 5000.0f,
         .cutoffTo = 9000.0f,
         .resonance = 2.0f,
         .seed = 31});
  return EffectTones::finish(b, "audioEatBonusBox");
}

engine::AudioClipPtr UiSounds::surprise() {
  SynthBuffer b(1.0f, false);
  // Shared by the lead-in note and the chord. The 0.2 s sweep outlasts the first note's 0.1 s
  // hold, which ends with the cutoff near 2049 Hz; the longer chord notes reach 3500 Hz and stay
  // there.
  const SynthTone brass{.wave = SynthWave::Saw,
                        .length = 0.1f,
                        .fromHz = 392.0f,
                        .envelope = {0.015f, 0.2f, 0.7f, 0.12f},
                        .gain = 0.25f,
                        .vibratoHz = 6.0f,
                        .vibratoSemitones = 0.08f,
                        .filter = FilterKind::LowPass,
                        .cutoffFrom = 1200.0f,
                        .cutoffTo = 3500.0f,
                        .cutoffTime = 0.2f,
                        .detuneCents = 9.0f};
  b.add(brass);
  for (float hz : {523.3f, 659.3f, 784.0f}) {
    SynthTone chord = brass;
    chord.start = 0.13f;
    chord.length = 0.5f;
    chord.fromHz = hz;
    b.add(chord);
  }
  b.add(EffectTones::thud(0.13f, 180.0f, 60.0f, 0.2f, 0.5f));
  return EffectTones::finish(b, "audioSurprise");
}

engine::AudioClipPtr UiSounds::openBox() {
  SynthBuffer b(1.2f, false);
  b.add(EffectTones::whoosh(0.0f, 0.35f, 500.0f, 4000.0f, 0.5f));
  const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f, 1568.0f};
  // Table order is order in time: the six notes are placed every 50 ms, from 0.3 s to 0.55 s.
  for (int i = 0; i < 6; ++i) EffectTones::chime(b, 0.3f + 0.05f * i, notes[i], 0.35f, 0.3f);
  return EffectTones::finish(b, "audioOpenBox");
}

engine::AudioClipPtr UiSounds::coin() {
  SynthBuffer b(0.4f, false);
  const SynthTone ping{.wave = SynthWave::Square,
                       .length = 0.055f,
                       .fromHz = 987.8f,
                       .envelope = {0.001f, 0.1f, 0.5f, 0.03f},
                       .gain = 0.3f,
                       .filter = FilterKind::LowPass,
                       .cutoffFrom = 6000.0f};
  b.add(ping);
  // Enters 5 ms after the first note's hold ends, over its release, and a fourth higher.
  SynthTone ring = ping;
  ring.start = 0.06f;
  ring.length = 0.12f;
  ring.fromHz = 1318.5f;
  ring.envelope = {0.001f, 0.12f, 0.3f, 0.08f};
  b.add(ring);
  return EffectTones::finish(b, "audioCoin");
}
