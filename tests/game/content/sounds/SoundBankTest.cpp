/*
 * Builds the full set of game sounds and judges them as plain sample data: their names, level,
 * offset, endings, the loop of the music and whether a second build gives the same result. The
 * bank is built once before the first test and shared by the whole suite, so the tests only read
 * it. Long clips and short ones are held to different rules: a short effect must die away before
 * its end, while a music track must join its own start.
 */
#include "game/content/sounds/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// The clips the game-state record names, and the coin pick-up.
const char* const kClipNames[] = {
    "audioBackgrond",   "audioRoadBonus",   "audioButton",    "audioTapPlay",     "audioOpenBox",
    "audioSwipeMove",   "audioSwipeUp",     "audioUpSkis",    "audioSwipeDown",   "audioCollider",
    "audioColliderDie", "audioBrokenGlass", "audioSurprise",  "audioShowMessage", "audioRocket",
    "audioCable",       "audioTrapoline",   "audioParReborn", "audioParColSkis",  "audioBonusText",
    "audioEatBonusBox", "audioPoStart",     "audioPoNear",    "audioPoFar",       "audioCoin"};

class SoundBankTest : public ::testing::Test {
 protected:
  // The map lives on the heap behind a static pointer, and TearDownTestSuite deletes it after the
  // last test.
  static void SetUpTestSuite() { bank = new std::map<std::string, engine::AudioClipPtr>(SoundBank::build()); }
  static void TearDownTestSuite() {
    delete bank;
    bank = nullptr;
  }
  static std::map<std::string, engine::AudioClipPtr>* bank;
};
std::map<std::string, engine::AudioClipPtr>* SoundBankTest::bank = nullptr;

// Root mean square level: samples 0.3 and -0.3 give 0.3. The sum is kept in double so that adding
// many small squares loses little, and the divisor of at least 1 turns an empty span into 0
// instead of 0/0.
float rms(std::span<const float> s) {
  double sum = 0;
  for (float x : s) sum += static_cast<double>(x) * x;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(s.size(), 1))));
}

TEST_F(SoundBankTest, EveryClipIsThereAudibleAndUnclipped) {
  // The names in the list are distinct, so an equal count plus a successful find for each one
  // proves that the bank holds nothing else.
  EXPECT_EQ(bank->size(), std::size(kClipNames));
  for (const char* name : kClipNames) {
    const auto it = bank->find(name);
    ASSERT_NE(it, bank->end()) << name;
    const engine::AudioClip& clip = *it->second;
    EXPECT_EQ(clip.name(), name);
    EXPECT_EQ(clip.sampleRate(), engine::AudioClip::kSampleRate) << name;
    EXPECT_GT(clip.length(), 0.1f) << name;
    const auto s = clip.samples();
    float peak = 0.0f;
    double sum = 0.0;
    for (float x : s) {
      peak = std::max(peak, std::fabs(x));
      sum += x;
    }
    EXPECT_LE(peak, 0.9f) << name << " leaves headroom instead of clipping";
    EXPECT_GT(rms(s), 0.02f) << name << " is audible";
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.01) << name << " has no offset";
  }
}

TEST_F(SoundBankTest, EffectsFadeOutBeforeTheirEnd) {
  for (const char* name : kClipNames) {
    const auto s = bank->at(name)->samples();
    // The limit is 220500 samples; the music test demands more than 352800, so both tracks are
    // skipped here.
    if (s.size() > 5 * 44100u) continue;  // the music loops instead
    // 441 samples are the last ten milliseconds at 44100 a second.
    EXPECT_LT(rms(s.last(441)), 0.01f) << name << " ends in a click";
  }
}

TEST_F(SoundBankTest, MusicLoopsForSecondsWithoutASeam) {
  for (const char* name : {"audioBackgrond", "audioRoadBonus"}) {
    const auto s = bank->at(name)->samples();
    EXPECT_GT(s.size(), 8 * 44100u) << name;
    // The step from the last sample round to the first must be like any
    // other step of the track, not a jump.
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    // Picks the step that 99.9 percent of the others do not exceed, without a full sort. With
    // 352799 steps the index is 352446, which leaves 352 at or above it, so a few sharp attacks
    // cannot loosen the limit as the plain maximum would.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    const float usual = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::fabs(s.front() - s.back()), usual) << name;
    // And it is music, not a drone: its loudness moves with the beat.
    std::vector<float> beats;
    // Windows of a tenth of a second; a shorter rest at the end is dropped. The loudest must be
    // more than twice the quietest.
    for (std::size_t at = 0; at + 4410 <= s.size(); at += 4410) beats.push_back(rms(s.subspan(at, 4410)));
    const auto [low, high] = std::minmax_element(beats.begin(), beats.end());
    EXPECT_GT(*high, 2.0f * *low) << name;
  }
}

TEST_F(SoundBankTest, TheBankIsTheSameAtEveryStart) {
  // Kept in a named variable because the spans below point into its clips. The four-iterator equal
  // also fails when the lengths differ.
  const auto again = SoundBank::build();
  for (const char* name : {"audioBrokenGlass", "audioRoadBonus"}) {
    const auto a = bank->at(name)->samples();
    const auto b = again.at(name)->samples();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << name;
  }
}

}  // namespace
