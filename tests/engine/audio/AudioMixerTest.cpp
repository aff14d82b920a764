/*
 * Checks the mixer by the samples it produces, with no sound device involved. A test starts voices
 * with constant or rising clips, pulls a number of frames through the null output, and compares
 * the levels and the state of the voice handles with what volume, pitch and looping should give.
 * Time passes for the mixer only as frames are pulled, so the results do not depend on the speed
 * of the machine. The last tests use mixers directly, to compare mixing with merely advancing and
 * to check handles across mixers.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFrames = 4410;  // 0.1 s

AudioClipPtr constant(float level, int frames = kFrames) {
  return AudioClip::fromFloat("constant", std::vector<float>(static_cast<std::size_t>(frames), level));
}

// Rises evenly from -0.4 to just below 0.4. Since every sample differs from its neighbours, an
// output value shows which position in the clip was read.
AudioClipPtr ramp(int frames) {
  std::vector<float> s(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = 0.8f * i / frames - 0.4f;
  return AudioClip::fromFloat("ramp", std::move(s));
}

float peak(const std::vector<float>& s, std::size_t from = 0) {
  float p = 0.0f;
  for (std::size_t i = from; i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

class AudioMixerTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the mixer has to stand before the output
  // that is handed it.
  AudioMixer mixer;
  NullAudioOutput output{mixer, NullAudioOutput::Mode::Pulled};
};

TEST_F(AudioMixerTest, PitchSetsHowLongASoundLasts) {
  struct Case {
    float pitch;
    int frames;  // how long kFrames of clip take at that pitch
  } cases[] = {{1.0f, kFrames}, {2.0f, kFrames / 2}, {0.5f, kFrames * 2}};
  for (const Case& c : cases) {
    const VoiceHandle voice = mixer.play(constant(0.5f), {1.0f, c.pitch, false});
    // Stops 20 frames short of the expected end; the next 40 frames go 20 past it. At pitch 2 the
    // 4410 frames last 2205.
    const auto sound = output.pull(c.frames - 20);
    EXPECT_TRUE(mixer.isPlaying(voice)) << "pitch " << c.pitch;
    EXPECT_NEAR(sound.back(), 0.5f, 1e-4f) << "pitch " << c.pitch;
    const auto after = output.pull(40);
    EXPECT_FALSE(mixer.isPlaying(voice)) << "pitch " << c.pitch;
    EXPECT_EQ(after.back(), 0.0f) << "pitch " << c.pitch;
  }
}

TEST_F(AudioMixerTest, PitchTwoReadsEverySecondSample) {
  const AudioClipPtr clip = ramp(1000);
  mixer.play(clip, {1.0f, 2.0f, false});
  const auto sound = output.pull(400);
  // Output frame 399 has to match clip sample 798.
  for (int i : {0, 100, 399})
    EXPECT_NEAR(sound[static_cast<std::size_t>(i)], clip->samples()[2 * static_cast<std::size_t>(i)], 1e-5f) << i;
}

TEST_F(AudioMixerTest, LoopRepeatsWithoutEnding) {
  const VoiceHandle voice = mixer.play(ramp(1000), {1.0f, 1.0f, true});
  // Three and a half laps, so the voice is 500 samples into the clip when looping is switched off.
  // The next 1000 frames then run past the end.
  const auto sound = output.pull(3500);
  EXPECT_TRUE(mixer.isPlaying(voice));
  for (std::size_t i : {10u, 500u, 999u}) {
    EXPECT_NEAR(sound[i], sound[i + 1000], 1e-5f) << i;
    EXPECT_NEAR(sound[i], sound[i + 2000], 1e-5f) << i;
  }
  mixer.setLoop(voice, false);
  output.pull(1000);
  EXPECT_FALSE(mixer.isPlaying(voice)) << "a loop switched off ends at its next end";
}

TEST_F(AudioMixerTest, VoiceAndMasterVolumeScaleTheLevel) {
  struct Case {
    float voice, master, level;
  } cases[] = {{1.0f, 1.0f, 0.5f}, {0.5f, 1.0f, 0.25f}, {1.0f, 0.5f, 0.25f}, {0.0f, 1.0f, 0.0f}};
  for (const Case& c : cases) {
    mixer.setMasterVolume(c.master);
    const VoiceHandle voice = mixer.play(constant(0.5f), {c.voice, 1.0f, false});
    EXPECT_NEAR(output.pull(1000)[999], c.level, 1e-4f) << c.voice << " " << c.master;
    mixer.stop(voice);
    // Lets the stopped voice fade out completely, so that it does not add to the level of the next
    // case.
    output.pull(kFrames);
  }
}

TEST_F(AudioMixerTest, VolumeChangeOfAPlayingVoiceGlidesThere) {
  const VoiceHandle voice = mixer.play(constant(0.5f), {1.0f, 1.0f, false});
  output.pull(100);
  mixer.setVolume(voice, 0.2f);
  const auto sound = output.pull(1000);
  // The level starts near the old 0.5 and has to arrive at 0.5 * 0.2 = 0.1 within the 1000 frames.
  EXPECT_GT(sound[0], 0.45f) << "no jump at the change";
  EXPECT_NEAR(sound[999], 0.1f, 1e-4f);
}

TEST_F(AudioMixerTest, StopEndsTheSoundAtOnceWithoutAClick) {
  const VoiceHandle voice = mixer.play(constant(0.5f), {1.0f, 1.0f, true});
  output.pull(100);
  mixer.stop(voice);
  // The handle reports the end at once, although the voice is still mixed for a short fade. 300
  // frames at 44100 per second are about 6.8 ms.
  EXPECT_FALSE(mixer.isPlaying(voice)) << "stopped means not playing, before the next block";
  const auto sound = output.pull(1024);
  EXPECT_GT(sound[0], 0.4f) << "fades instead of cutting";
  EXPECT_EQ(peak(sound, 300), 0.0f) << "silent within a few milliseconds";
  EXPECT_EQ(mixer.playingCount(), 0);
}

TEST_F(AudioMixerTest, ManyLoudVoicesAreLimitedNotClipped) {
  // Added up, the voices would reach 20 * 0.9 = 18, far above the limit of 0.95.
  for (int i = 0; i < 20; ++i) mixer.play(constant(0.9f, 2000), {1.0f, 1.0f, false});
  const auto loud = output.pull(2000);
  EXPECT_LE(peak(loud), 0.95f + 1e-4f);
  EXPECT_GT(loud[1000], 0.9f) << "turned down to the limit, not to silence";
  mixer.play(constant(0.5f, 44100), {1.0f, 1.0f, false});
  // The loud clips ended with the previous pull, so one second of a single voice shows the gain
  // coming back up.
  const auto later = output.pull(44100);
  EXPECT_NEAR(later.back(), 0.5f, 0.01f) << "the limiter lets go once the crowd has gone";
}

TEST_F(AudioMixerTest, WhenEveryVoiceIsBusyTheOldestIsCutOff) {
  LogCapture capture;
  std::vector<VoiceHandle> voices;
  for (int i = 0; i < AudioMixer::kMaxVoices; ++i) voices.push_back(mixer.play(constant(0.01f), {1, 1, true}));
  // Each play beyond the maximum takes the place of the oldest voice: this one ends voices[0] and
  // the next ends voices[1]. The log line is still expected only once.
  const VoiceHandle extra = mixer.play(constant(0.01f), {1, 1, true});
  mixer.play(constant(0.01f), {1, 1, true});
  EXPECT_FALSE(mixer.isPlaying(voices[0]));
  EXPECT_FALSE(mixer.isPlaying(voices[1]));
  EXPECT_TRUE(mixer.isPlaying(voices[2]));
  EXPECT_TRUE(mixer.isPlaying(extra));
  EXPECT_EQ(mixer.playingCount(), AudioMixer::kMaxVoices);
  EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                          [](const std::string& l) { return l.find("busy") != std::string::npos; }),
            1);
}

TEST_F(AudioMixerTest, BadSettingsAreLoggedAndReplaced) {
  LogCapture capture;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  mixer.play(constant(0.5f), {nan, -2.0f, false});
  EXPECT_TRUE(capture.contains("volume is not a number"));
  EXPECT_TRUE(capture.contains("pitch -2"));
  EXPECT_EQ(peak(output.pull(100)), 0.5f) << "volume fell back to 1";
  // Without a clip there is nothing to play, and the handle returned is not valid.
  EXPECT_FALSE(mixer.play(nullptr, {}).valid());
}

TEST(AudioMixerAdvance, EndsEachSoundInTheBlockWhereMixingWouldEndIt) {
  // A headless run only moves voices on; a sound must still stop (or keep
  // going) in the same block as when its samples are made.
  struct Case {
    const char* what;
    int clipFrames;
    VoiceParams params;
    int stopAtBlock;   // -1: never stopped
    float pitchLater;  // set at block 2; 0: left alone
  } cases[] = {
      {"plain", 5000, {1.0f, 1.0f, false}, -1, 0},
      {"quiet and slow", 3000, {0.2f, 0.5f, false}, -1, 0},
      {"fast", 9000, {1.0f, 3.7f, false}, -1, 0},
      {"looping", 700, {1.0f, 1.3f, true}, -1, 0},
      {"looping, stopped", 700, {0.8f, 1.0f, true}, 3, 0},
      {"stopped while loud", 40000, {1.0f, 1.0f, false}, 1, 0},
      {"pitch raised mid-way", 20000, {1.0f, 1.0f, false}, -1, 2.5f},
  };
  constexpr int kBlock = 1000;
  for (const Case& c : cases) {
    // Both mixers get the same calls at the same blocks; they differ only in mix() against
    // advance(). Comparing after every block catches an end that comes even one block early or
    // late.
    AudioMixer heard, skipped;
    const VoiceHandle a = heard.play(constant(0.5f, c.clipFrames), c.params);
    const VoiceHandle b = skipped.play(constant(0.5f, c.clipFrames), c.params);
    std::vector<float> out(kBlock);
    for (int block = 0; block < 60; ++block) {
      if (block == c.stopAtBlock) {
        heard.stop(a);
        skipped.stop(b);
      }
      if (block == 2 && c.pitchLater > 0) {
        heard.setPitch(a, c.pitchLater);
        skipped.setPitch(b, c.pitchLater);
      }
      heard.mix(out.data(), kBlock);
      skipped.advance(kBlock);
      ASSERT_EQ(heard.isPlaying(a), skipped.isPlaying(b)) << c.what << ", block " << block;
    }
  }
}

TEST(AudioMixerHandles, AHandleFromAnotherMixerNamesNothing) {
  AudioMixer first;
  const VoiceHandle old = first.play(constant(0.5f), {});
  AudioMixer second;
  // Both voices are the first of their mixer, so a handle made of nothing but a voice number could
  // match here by mistake.
  second.play(constant(0.5f), {});
  EXPECT_FALSE(second.isPlaying(old));
}

}  // namespace
}  // namespace engine
