/*
 * Composes two looping tracks, each from a tempo, a chord progression and text patterns. Drums,
 * bass and chords go straight into the mix, while the lead gets a buffer of its own for its echo
 * before it is mixed in. The buffers of a track come from one sequencer, so their lengths match
 * and they line up at frame 0. Normalising comes last, once every layer is in, which makes the
 * instrument gains a matter of balance.
 */
#include "game/content/sounds/MusicTracks.h"

#include <string>
#include <string_view>

#include "game/content/sounds/DrumKit.h"
#include "game/content/sounds/MusicSequencer.h"

namespace {

// Music peaks lower than the effects so that they sit on top of it.
constexpr float kMusicPeak = 0.5f;

// These instruments leave out start and length because playNote() sets both, and it replaces
// `fromHz` with the note's pitch. The filter closes in 0.12 s, about one step at 126 bpm.
SynthTone bass() {
  return {.wave = SynthWave::Saw,
          .fromHz = 110.0f,
          .envelope = {0.003f, 0.18f, 0.45f, 0.04f},
          .gain = 0.42f,
          .filter = FilterKind::LowPass,
          .cutoffFrom = 1500.0f,
          .cutoffTo = 260.0f,
          .cutoffTime = 0.12f,
          .resonance = 1.3f,
          .detuneCents = 7.0f};
}

// Quiet because a "c" token plays three of these at once, which together reach a gain of 0.33.
SynthTone stab() {
  return {.wave = SynthWave::Square,
          .fromHz = 440.0f,
          .envelope = {0.003f, 0.11f, 0.15f, 0.05f},
          .gain = 0.11f,
          .filter = FilterKind::LowPass,
          .cutoffFrom = 3200.0f,
          .cutoffTo = 900.0f,
          .cutoffTime = 0.15f,
          .pulseWidth = 0.35f,
          .detuneCents = 12.0f};
}

// At 5.5 Hz the vibrato shows on held notes: four steps at 126 bpm sound for about 0.4 s, some two
// cycles.
SynthTone lead() {
  return {.wave = SynthWave::Square,
          .fromHz = 440.0f,
          .envelope = {0.006f, 0.25f, 0.55f, 0.07f},
          .gain = 0.17f,
          .vibratoHz = 5.5f,
          .vibratoSemitones = 0.12f,
          .filter = FilterKind::LowPass,
          .cutoffFrom = 4200.0f,
          .pulseWidth = 0.28f};
}

// The filter sweep of 0.08 s fits inside a single gated step at 140 bpm, about 0.09 s.
SynthTone pluck() {
  return {.wave = SynthWave::Saw,
          .fromHz = 440.0f,
          .envelope = {0.002f, 0.08f, 0.0f, 0.05f},
          .gain = 0.13f,
          .filter = FilterKind::LowPass,
          .cutoffFrom = 4500.0f,
          .cutoffTo = 700.0f,
          .cutoffTime = 0.08f,
          .resonance = 1.8f};
}

SynthTone bell() {
  return {.wave = SynthWave::Sine, .fromHz = 440.0f, .envelope = {0.002f, 0.25f, 0.0f, 0.2f}, .gain = 0.12f};
}

// A phrase must end in a space, or its last token would fuse with the first one of the next copy.
std::string repeat(std::string_view phrase, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += phrase;
  return out;
}

// One kick pattern drives two layers and one snare pattern three, so the layers of a drum stay in
// step.
void drums(const MusicSequencer& seq, SynthBuffer& mix, std::string_view kick, std::string_view snare,
           std::string_view hats, std::string_view open) {
  seq.hits(mix, kick, DrumKit::kick());
  seq.hits(mix, kick, DrumKit::kickClick());
  seq.hits(mix, snare, DrumKit::snareBody());
  seq.hits(mix, snare, DrumKit::snareNoise());
  seq.hits(mix, snare, DrumKit::clap());
  seq.hits(mix, hats, DrumKit::closedHat());
  seq.hits(mix, open, DrumKit::openHat());
  // A cymbal at the top of each half marks the phrase.
  seq.hits(mix, "x" + std::string(63, '.'), DrumKit::crash());
}

void addLead(const MusicSequencer& seq, SynthBuffer& mix, std::string_view notes, SynthTone voice) {
  // A separate buffer keeps the echo off the drums and chords already in the mix.
  SynthBuffer bus = seq.makeBuffer();
  seq.melody(bus, notes, voice);
  // A dotted-eighth echo: the classic bounce that fills the gaps of a tune.
  bus.echo(seq.stepSeconds() * 3.0f, 0.32f, 0.4f);
  mix.mixIn(bus.samples(), 0, 1.0f);
}

}  // namespace

engine::AudioClipPtr MusicTracks::run() {
  MusicSequencer seq(126.0f, 8);
  // Eight chords for eight bars. Each line of the tune below is one bar of 16 tokens, so an added
  // or lost token shifts the rest of the melody against the chords.
  seq.setProgression("C G Am F C G F G");
  SynthBuffer mix = seq.makeBuffer();
  drums(seq, mix, "x...x...x...x...", "....x.......x...", "o.x.o.x.o.x.o.xo", "................");
  seq.chordLine(mix, "1 - 8 . 1 - 8 . 1 - 8 . 5 . 8 .", 2, bass());
  seq.chordLine(mix, ". . c . . . c . . . c . . . c .", 4, stab());
  addLead(seq, mix,
          "C5 - E5 - G5 - . E5 G5 - A5 - G5 - E5 . "
          "D5 - - - B4 - D5 - G5 - - - F5 - D5 - "
          "E5 - - . C5 - E5 - A5 - G5 - E5 - C5 . "
          "F5 - E5 - C5 - A4 - C5 - - - . . . . "
          "G5 - E5 - G5 - C6 - . . C6 - D6 - C6 - "
          "B5 - - - G5 - D5 - G5 - A5 - B5 - D6 - "
          "C6 - A5 - F5 - A5 - C6 - D6 - C6 - A5 - "
          "B5 - - - G5 - - - D5 - F5 - G5 - . .",
          lead());
  // Bells answer the tune in the second half only, so the loop develops.
  SynthBuffer bells = seq.makeBuffer();
  // 64 rests fill the first four bars, then a 16-token phrase plays four times: 64 + 64 = 128
  // steps, the whole loop.
  seq.chordLine(bells, repeat(". ", 64) + repeat(". 8 . 5 . 10 . 8 . 8 . 5 . 10 . 12 ", 4), 5, bell());
  mix.mixIn(bells.samples(), 0, 1.0f);
  mix.normalize(kMusicPeak);
  return mix.toClip("audioBackgrond");
}

engine::AudioClipPtr MusicTracks::bonusRoad() {
  MusicSequencer seq(140.0f, 8);
  seq.setProgression("F Dm Bb C F Dm Bb C");
  SynthBuffer mix = seq.makeBuffer();
  // The open hats fall on steps 2, 6, 10 and 14, halfway between the kicks; the closed hats run on
  // every step, accenting the even ones.
  drums(seq, mix, "x...x...x...x...", "....x.......x...", "xoxoxoxoxoxoxoxo", "..x...x...x...x.");
  seq.chordLine(mix, "1 . 8 . 1 . 8 . 1 . 8 . 1 8 5 8", 2, bass());
  // The pluck has no rests or holds, so it restarts on each step and follows the bar's chord as it
  // changes.
  seq.chordLine(mix, "1 3 5 8 5 3 1 3 5 8 10 8 5 3 5 8", 4, pluck());
  seq.chordLine(mix, "c - . . . . c - . . c - . . . .", 4, stab());
  addLead(seq, mix,
          "A5 - C6 - A5 - F5 - G5 - A5 - C6 - - - "
          "D6 - C6 - A5 - F5 - A5 - - - . . . . "
          "Bb5 - A5 - F5 - D5 - F5 - A5 - Bb5 - D6 - "
          "C6 - - - G5 - - - E5 - G5 - C6 - . . "
          "F6 - - . C6 - A5 - C6 - F6 - E6 - C6 - "
          "D6 - - - A5 - D6 - F6 - E6 - D6 - A5 - "
          "D6 - C6 - Bb5 - A5 - Bb5 - C6 - D6 - F6 - "
          "E6 - - - C6 - - - G5 - E6 - C6 - . .",
          lead());
  // Brings this track to the same peak as run(), whatever its layers add up to.
  mix.normalize(kMusicPeak);
  return mix.toClip("audioRoadBonus");
}
