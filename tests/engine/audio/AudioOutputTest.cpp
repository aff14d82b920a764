/*
 * Covers running without a sound device. The null output can hand out the mixed samples on request
 * or move the mixer along with the frame time, and opening a device that is not there has to fall
 * back to it. The fallback tests steer SDL through an environment variable, which the fixture
 * saves and puts back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

AudioClipPtr halfSecond() { return AudioClip::fromFloat("half", std::vector<float>(22050, 0.3f)); }

TEST(NullAudioOutputTest, PulledSamplesAreWhatWouldBeHeard) {
  AudioMixer mixer;
  NullAudioOutput output(mixer, NullAudioOutput::Mode::Pulled);
  mixer.play(halfSecond(), {});
  const auto sound = output.pull(3000);  // more than one block
  ASSERT_EQ(sound.size(), 3000u);
  EXPECT_TRUE(std::all_of(sound.begin(), sound.end(), [](float s) { return std::fabs(s - 0.3f) < 1e-5f; }));
}

TEST(NullAudioOutputTest, FollowingTheClockEndsSoundsOnTime) {
  struct Case {
    NullAudioOutput::Mode mode;
    float seconds;
    bool playing;
  } cases[] = {{NullAudioOutput::Mode::FollowClock, 0.45f, true},
               {NullAudioOutput::Mode::FollowClock, 0.55f, false},
               {NullAudioOutput::Mode::Pulled, 5.0f, true}};
  for (const Case& c : cases) {
    AudioMixer mixer;
    NullAudioOutput output(mixer, c.mode);
    const VoiceHandle voice = mixer.play(halfSecond(), {});
    // The small margin keeps rounding in t from adding one step too many.
    for (float t = 0.0f; t < c.seconds - 1e-4f; t += 0.05f) output.frame(0.05f);
    EXPECT_EQ(mixer.isPlaying(voice), c.playing) << c.seconds << " s";
  }
}

class AudioDeviceFallbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
    saved_ = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  }
  void TearDown() override {
    Audio::close();
    if (saved_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
  }

 private:
  std::string saved_;
};

TEST_F(AudioDeviceFallbackTest, NoDeviceGivesTheNullOutputWithOneLogLine) {
  LogCapture capture;
  Audio::open(AudioBackend::Device);
  ASSERT_NE(Audio::nullOutput(), nullptr);
  // Opening again must give the null output once more without logging it a second time.
  Audio::open(AudioBackend::Device);
  ASSERT_NE(Audio::nullOutput(), nullptr);
  EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                          [](const std::string& l) { return l.find("null output") != std::string::npos; }),
            1);
  // Sounds still end on time without a device.
  const VoiceHandle voice = Audio::mixer().play(halfSecond(), {});
  Audio::frame(0.6f);
  EXPECT_FALSE(Audio::mixer().isPlaying(voice));
}

}  // namespace
}  // namespace engine
