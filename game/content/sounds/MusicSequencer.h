#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "game/content/sounds/SynthBuffer.h"
#include "game/content/sounds/SynthTone.h"

// A step sequencer on a sixteenth-note grid for seamless music loops.
// Patterns are written one token a step and repeat to fill the loop:
//   hits:      "x...x..o"          x full, o soft, . nothing (start: offset)
//   melody:    "E5 - G5 . C6 - - ." note names, - holds, . rests
//   chordLine: "1 . 5 8 c ."       degrees of the bar's chord, c the whole chord
class MusicSequencer {
 public:
  MusicSequencer(float bpm, int bars);

  float stepSeconds() const { return stepSeconds_; }
  int steps() const { return steps_; }
  std::size_t loopFrames() const;
  SynthBuffer makeBuffer() const { return SynthBuffer(loopFrames(), true); }

  // One chord a bar ("C G Am F7"), repeating.
  void setProgression(std::string_view chords);

  void hits(SynthBuffer& into, std::string_view pattern, const SynthTone& sound) const;
  void melody(SynthBuffer& into, std::string_view notes, const SynthTone& instrument) const;
  void chordLine(SynthBuffer& into, std::string_view degrees, int octave, const SynthTone& instrument) const;

  // MIDI note of a name such as "C4" or "F#5"; -1 when it is not one.
  static int noteNumber(std::string_view name);
  static float frequency(int note);

 private:
  struct Chord {
    int root = 0;  // pitch class
    bool minor = false;
  };
  struct Step {
    std::string_view token;
    int held = 1;  // steps until the next token that is not a hold
  };

  std::vector<Step> unroll(std::string_view pattern) const;
  const Chord& chordAt(int step) const;
  void playNote(SynthBuffer& into, const SynthTone& instrument, int step, int held, int note) const;
  static int degree(const Chord& chord, std::string_view token);

  float stepSeconds_;
  int steps_;
  std::vector<Chord> chords_{Chord{}};
};
