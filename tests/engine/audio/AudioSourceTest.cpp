/*
 * Tests the audio source component on a game object by listening to the mixed output. SetUp opens
 * the audio in pulled mode, so sound moves on only when a test asks for frames through levelAfter,
 * whose last sample gives the current level. Constant clips make that level easy to predict, as it
 * is the sum of each sound's level times its volume. The tests also follow a source through
 * switching off, copying and bad settings.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

AudioClipPtr constant(float level, int frames = 4410) {
  return AudioClip::fromFloat("constant", std::vector<float>(static_cast<std::size_t>(frames), level));
}

class AudioSourceTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Audio::open(AudioBackend::Pulled);
    object = GameObject::create("Speaker");
    source = object->addComponent<AudioSource>();
  }
  void TearDown() override { EngineTest::TearDown(); }
  // The level heard after the given number of frames.
  float levelAfter(int frames) { return Audio::nullOutput()->pull(frames).back(); }

  GameObject* object = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysItsClipWithItsSettingsUntilTheEnd) {
  source->setClip(constant(0.5f));
  source->setVolume(0.5f);
  source->setPitch(2.0f);
  source->play();
  EXPECT_TRUE(source->isPlaying());
  // 0.5 * 0.5 = 0.25. These 2000 frames and the 300 that follow make 2300, past the end at 2205.
  EXPECT_NEAR(levelAfter(2000), 0.25f, 1e-4f);
  EXPECT_TRUE(source->isPlaying());
  levelAfter(300);
  EXPECT_FALSE(source->isPlaying()) << "4410 frames at pitch 2 last 2205";
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndReplaces) {
  source->setClip(constant(0.5f));
  source->play();
  // Leaves 410 frames of the first sound. The 4000 frames pulled after the restart are more than
  // that but fewer than 4410, so the source plays on only if it began anew.
  levelAfter(4000);
  source->setClip(constant(0.2f));
  source->play();
  EXPECT_NEAR(levelAfter(1000), 0.2f, 1e-4f) << "the first sound is gone, not mixed in";
  levelAfter(3000);
  EXPECT_TRUE(source->isPlaying()) << "restarted from the beginning";
}

TEST_F(AudioSourceTest, SettingsReachTheSoundPlaying) {
  source->setClip(constant(0.5f, 44100));
  source->play();
  levelAfter(100);
  source->setVolume(0.0f);
  // Volume 0 makes the voice silent but does not end it.
  EXPECT_EQ(levelAfter(1000), 0.0f) << "music switched off keeps looping silently";
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndStopWithIt) {
  source->setClip(constant(0.3f, 44100));
  source->play();
  source->playOneShot(constant(0.2f, 44100), 0.5f);
  // 0.3 from the clip plus 0.2 * 0.5 from the one-shot gives 0.4.
  EXPECT_NEAR(levelAfter(100), 0.4f, 1e-4f);
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(levelAfter(1000), 0.0f);
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffSilencesIt) {
  source->setClip(constant(0.5f, 44100));
  source->setLoop(true);
  source->play();
  object->setActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(levelAfter(1000), 0.0f);
  LogCapture capture;
  // Playing on an inactive object starts nothing and is logged.
  source->play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(capture.contains("inactive"));
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotTheSound) {
  source->setClip(constant(0.5f, 44100));
  source->setVolume(0.4f);
  source->setLoop(true);
  source->play();
  GameObject* copy = Instantiate(*object);
  auto* copied = copy->getComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->isPlaying());
  // The copy shares the same clip object, but the voice stays with the original.
  EXPECT_EQ(copied->clip(), source->clip());
  EXPECT_FLOAT_EQ(copied->volume(), 0.4f);
  copied->stop();
  EXPECT_TRUE(source->isPlaying()) << "stopping the copy leaves the original alone";
}

TEST_F(AudioSourceTest, BadValuesAreLoggedAndKeptInRange) {
  LogCapture capture;
  source->setVolume(3.0f);
  source->setPitch(-1.0f);
  // Volume 3 is cut to the upper bound 1, and pitch -1 is raised to 0.
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  EXPECT_FLOAT_EQ(source->pitch(), 0.0f);
  EXPECT_TRUE(capture.contains("volume 3"));
  EXPECT_TRUE(capture.contains("pitch -1"));
  source->play();  // no clip: silence, no crash
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine
