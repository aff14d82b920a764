#include "game/content/sounds/MusicSequencer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MusicSequencerTest, NoteNames) {
  struct Case {
    const char* name;
    int note;
  } cases[] = {{"A4", 69}, {"C4", 60}, {"F#5", 78}, {"Bb3", 58}, {"H4", -1}, {"C", -1}, {"Cx", -1}};
  for (const Case& c : cases) EXPECT_EQ(MusicSequencer::noteNumber(c.name), c.note) << c.name;
  EXPECT_FLOAT_EQ(MusicSequencer::frequency(69), 440.0f);
  EXPECT_NEAR(MusicSequencer::frequency(81), 880.0f, 1e-3f);
}

// Where sound starts in a buffer, in sixteenth steps.
std::vector<int> onsets(const SynthBuffer& b, const MusicSequencer& seq) {
  std::vector<int> steps;
  const auto s = b.samples();
  const std::size_t step = s.size() / static_cast<std::size_t>(seq.steps());
  for (int i = 0; i < seq.steps(); ++i) {
    const std::size_t at = static_cast<std::size_t>(i) * step;
    float level = 0.0f;
    for (std::size_t k = at; k < at + 200; ++k) level = std::max(level, std::fabs(s[k]));
    if (level > 0.05f) steps.push_back(i);
  }
  return steps;
}

TEST(MusicSequencerTest, PatternsRepeatToFillTheLoop) {
  MusicSequencer seq(120.0f, 1);
  SynthBuffer b = seq.makeBuffer();
  EXPECT_EQ(b.frames(), 88200u) << "one bar at 120 beats a minute is two seconds";
  const SynthTone click{.wave = SynthWave::Square,
                        .length = 0.01f,
                        .fromHz = 1000.0f,
                        .envelope = {0.0005f, 0.005f, 0.0f, 0.005f},
                        .gain = 0.5f};
  seq.hits(b, "x... ..o.", click);
  EXPECT_EQ(onsets(b, seq), (std::vector<int>{0, 6, 8, 14}));
}

TEST(MusicSequencerTest, ChordDegreesFollowTheProgression) {
  MusicSequencer seq(120.0f, 2);
  seq.setProgression("C Am");
  SynthBuffer b = seq.makeBuffer();
  const SynthTone sine{
      .wave = SynthWave::Sine, .fromHz = 440.0f, .envelope = {0.001f, 1.0f, 1.0f, 0.01f}, .gain = 0.5f};
  seq.chordLine(b, "3 - - - - - - - - - - - - - - -", 4, sine);
  // Zero crossings over the first half second of each bar give the pitch:
  // E4 over C, then C5 (the minor third above A4) over Am.
  auto pitch = [&](std::size_t from) {
    int crossings = 0;
    const auto s = b.samples();
    for (std::size_t i = from + 1; i < from + 22050; ++i)
      if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++crossings;
    return crossings;  // two a cycle over half a second: the frequency itself
  };
  EXPECT_NEAR(pitch(0), 329.6, 2.0);
  EXPECT_NEAR(pitch(88200), 523.3, 2.0);
}

}  // namespace
