/*
 * Checks how audio clips are made from raw samples: 16-bit values are scaled to the range -1 to 1,
 * and unusable input is repaired and logged instead of refused.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(AudioClipTest, Int16IsScaledToUnitRange) {
  const std::int16_t pcm[] = {0, 16384, -32768, 32767};
  const auto clip = AudioClip::fromInt16("pcm", pcm);
  ASSERT_EQ(clip->frameCount(), 4u);
  // 16384 / 32768 = 0.5; the largest positive value, 32767, falls just short of 1.
  EXPECT_FLOAT_EQ(clip->samples()[1], 0.5f);
  EXPECT_FLOAT_EQ(clip->samples()[2], -1.0f);
  EXPECT_NEAR(clip->samples()[3], 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(clip->length(), 4.0f / 44100.0f);
}

TEST(AudioClipTest, BrokenSamplesAndRatesAreRepairedWithALogLine) {
  LogCapture capture;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const auto clip = AudioClip::fromFloat("broken", {0.25f, nan, 3.0f, -INFINITY}, -5);
  EXPECT_EQ(clip->sampleRate(), AudioClip::kSampleRate);
  // NaN and infinity become 0, and 3.0 is cut to 1, which makes the three repaired samples in the
  // log.
  const std::vector<float> expected{0.25f, 0.0f, 1.0f, 0.0f};
  EXPECT_EQ(std::vector<float>(clip->samples().begin(), clip->samples().end()), expected);
  EXPECT_TRUE(capture.contains("sample rate -5"));
  EXPECT_TRUE(capture.contains("3 samples"));
}

}  // namespace
}  // namespace engine
