/*
 * Turns pattern text into timed tones added to a SynthBuffer. melody() and chordLine() unroll
 * their text to one Step per sixteenth, turn tokens into note numbers and let playNote() retune
 * the instrument, while hits() reads drum patterns character by character. The playing methods
 * leave the sequencer unchanged, so they can layer into several buffers in any order.
 * setProgression() must run before chordLine(), which otherwise plays over a C major default.
 */
#include "game/content/sounds/MusicSequencer.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {

// Notes sound for most of their steps; the gap keeps repeated notes apart.
constexpr float kGate = 0.85f;

// Letters are case-sensitive, since a small 'b' is the flat sign; -1 also covers '.' and '-'.
int pitchClass(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
  }
}

// The results are views into `text`, which must outlive them.
std::vector<std::string_view> tokens(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    std::size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    // Trailing spaces add no empty token, so callers may read the first character of each one.
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end;
  }
  return out;
}

}  // namespace

// A beat has four steps and a bar sixteen: 126 bpm and 8 bars give 128 steps of about 0.119 s.
MusicSequencer::MusicSequencer(float bpm, int bars) : stepSeconds_(60.0f / (bpm * 4.0f)), steps_(bars * 16) {}

// Rounds once, for the whole loop, so no error builds up from step to step.
std::size_t MusicSequencer::loopFrames() const {
  return static_cast<std::size_t>(std::lround(steps_ * stepSeconds_ * SynthBuffer::kSampleRate));
}

int MusicSequencer::noteNumber(std::string_view name) {
  if (name.size() < 2) return -1;
  int pc = pitchClass(name[0]);
  if (pc < 0) return -1;
  std::size_t at = 1;
  if (name[at] == '#')
    ++pc, ++at;
  else if (name[at] == 'b')
    --pc, ++at;
  // Also rejects a name that ends after its accidental, such as "C#".
  if (at >= name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return -1;
  // "C4" gives 12 * 5 + 0 = 60, and "Bb5" gives 12 * 6 + 10 = 82.
  return 12 * (name[at] - '0' + 1) + pc;
}

// Note 69 is 440 Hz and twelve notes double it, so 81 is 880 Hz.
float MusicSequencer::frequency(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

void MusicSequencer::setProgression(std::string_view chords) {
  chords_.clear();
  for (std::string_view name : tokens(chords)) {
    Chord chord;
    chord.root = pitchClass(name[0]);
    if (chord.root < 0) continue;
    std::size_t at = 1;
    if (at < name.size() && name[at] == '#')
      chord.root += 1, ++at;
    else if (at < name.size() && name[at] == 'b')
      chord.root += 11, ++at;
    // A flat adds 11 instead of subtracting 1, so the root stays non-negative: "Bb" is (11 + 11) %
    // 12 = 10.
    chord.root %= 12;
    chord.minor = at < name.size() && name[at] == 'm';
    chords_.push_back(chord);
  }
  // chordAt() divides by the number of chords, so the list must not be empty.
  if (chords_.empty()) chords_.push_back(Chord{});
}

const MusicSequencer::Chord& MusicSequencer::chordAt(int step) const {
  return chords_[static_cast<std::size_t>(step / 16) % chords_.size()];
}

std::vector<MusicSequencer::Step> MusicSequencer::unroll(std::string_view pattern) const {
  const auto words = tokens(pattern);
  std::vector<Step> out;
  if (words.empty()) return out;
  out.reserve(static_cast<std::size_t>(steps_));
  for (int s = 0; s < steps_; ++s) out.push_back({words[static_cast<std::size_t>(s) % words.size()], 1});
  // Runs backwards so that holds add up towards their note: in "E5 - - ." the counts become 3, 2,
  // 1, 1. Holds do not wrap from the loop's end to its start.
  for (int s = steps_ - 2; s >= 0; --s)
    if (out[static_cast<std::size_t>(s) + 1].token == "-")
      out[static_cast<std::size_t>(s)].held = out[static_cast<std::size_t>(s) + 1].held + 1;
  return out;
}

void MusicSequencer::playNote(SynthBuffer& into, const SynthTone& instrument, int step, int held, int note) const {
  SynthTone tone = instrument;
  tone.start = static_cast<float>(step) * stepSeconds_;
  tone.length = static_cast<float>(held) * stepSeconds_ * kGate;
  const float hz = frequency(note);
  // Keeps the instrument's glide as a ratio: one going from 440 to 220 Hz, played at 880 Hz, ends
  // at 440 Hz. An instrument with `toHz` set needs a non-zero `fromHz`.
  if (instrument.toHz > 0.0f) tone.toHz = instrument.toHz * hz / instrument.fromHz;
  tone.fromHz = hz;
  // A different seed per step keeps repeated noise notes from being identical.
  tone.seed = instrument.seed + static_cast<std::uint32_t>(step) * 31u;
  into.add(tone);
}

void MusicSequencer::hits(SynthBuffer& into, std::string_view pattern, const SynthTone& sound) const {
  // One character a step, so drum patterns line up under each other.
  std::string compact;
  for (char c : pattern)
    if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
  if (compact.empty()) return;
  for (int s = 0; s < steps_; ++s) {
    const char c = compact[static_cast<std::size_t>(s) % compact.size()];
    if (c != 'x' && c != 'o') continue;
    SynthTone tone = sound;
    // Adds the sound's own start as an offset, whereas playNote() replaces it.
    tone.start = static_cast<float>(s) * stepSeconds_ + sound.start;
    tone.gain = sound.gain * (c == 'x' ? 1.0f : 0.55f);
    tone.seed = sound.seed + static_cast<std::uint32_t>(s) * 131u;
    into.add(tone);
  }
}

void MusicSequencer::melody(SynthBuffer& into, std::string_view notes, const SynthTone& instrument) const {
  const auto steps = unroll(notes);
  for (std::size_t s = 0; s < steps.size(); ++s) {
    const int note = noteNumber(steps[s].token);
    // Rests and holds yield -1 and start nothing; the holds already count in the note's `held`.
    if (note >= 0) playNote(into, instrument, static_cast<int>(s), steps[s].held, note);
  }
}

int MusicSequencer::degree(const Chord& chord, std::string_view token) {
  const int third = chord.minor ? 3 : 4;
  if (token == "1") return 0;
  if (token == "3") return third;
  if (token == "5") return 7;
  // Ten semitones, a minor seventh, over major and minor chords alike.
  if (token == "7") return 10;
  if (token == "8") return 12;
  if (token == "10") return 12 + third;
  if (token == "12") return 19;
  return -1;
}

void MusicSequencer::chordLine(SynthBuffer& into, std::string_view degrees, int octave,
                               const SynthTone& instrument) const {
  const auto steps = unroll(degrees);
  // Matches noteNumber(): octave 4 starts at 60, the C4.
  const int base = 12 * (octave + 1);
  for (std::size_t s = 0; s < steps.size(); ++s) {
    const Chord& chord = chordAt(static_cast<int>(s));
    const int held = steps[s].held;
    if (steps[s].token == "c") {
      // Close voicing round the base note: the chords move by small steps
      // instead of jumping with their roots.
      for (int interval : {0, chord.minor ? 3 : 4, 7}) {
        // Notes ten or more semitones above the base drop an octave: G major's 7, 11, 14 become 7,
        // -1, 2, close to C major's 0, 4, 7.
        int note = base + chord.root + interval;
        while (note >= base + 10) note -= 12;
        playNote(into, instrument, static_cast<int>(s), held, note);
      }
      continue;
    }
    const int offset = degree(chord, steps[s].token);
    if (offset >= 0) playNote(into, instrument, static_cast<int>(s), held, base + chord.root + offset);
  }
}
