#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/FramePacer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// Deadlines from synthetic times: no sleeping, no timing in the test.
TEST(FramePacerTest, FramesAreDueOnePeriodApartFromTheFirst) {
  FramePacer pacer(50);
  const Clock::time_point t0{1s};
  EXPECT_EQ(pacer.nextDeadline(t0), t0 + 20ms);
  // Work finished early or a little late: the schedule holds.
  EXPECT_EQ(pacer.nextDeadline(t0 + 25ms), t0 + 40ms);
  EXPECT_EQ(pacer.nextDeadline(t0 + 41ms), t0 + 60ms);
}

TEST(FramePacerTest, ALateFrameIsFollowedByTheNextAtOnce) {
  FramePacer pacer(50);
  const Clock::time_point t0{1s};
  pacer.nextDeadline(t0);  // the frame starting at t0 + 20 ms
  // Its work takes 22 ms: the next frame is due already, not a period later.
  EXPECT_LE(pacer.nextDeadline(t0 + 42ms), t0 + 42ms);
  // That one is quick and the grid is back.
  EXPECT_EQ(pacer.nextDeadline(t0 + 50ms), t0 + 60ms);
}

TEST(FramePacerTest, AHitchOfMoreThanAPeriodRestartsTheScheduleWithoutABurst) {
  FramePacer pacer(50);
  const Clock::time_point t0{1s};
  pacer.nextDeadline(t0);
  EXPECT_EQ(pacer.nextDeadline(t0 + 500ms), t0 + 500ms);
  EXPECT_EQ(pacer.nextDeadline(t0 + 505ms), t0 + 520ms);
}

// Frames shown in one second of a loop whose work per frame follows a
// pattern, with the pacer's sleeps applied to a simulated clock.
int framesInASecond(int fps, const std::vector<Clock::duration>& work) {
  FramePacer pacer(fps);
  Clock::time_point now{1s};
  const Clock::time_point end = now + 1s;
  int frames = 0;
  for (size_t i = 0; now < end; ++i, ++frames) {
    now += work[i % work.size()];
    now = std::max(now, pacer.nextDeadline(now));
  }
  return frames;
}

TEST(FramePacerTest, OccasionalLateFramesKeepTheTargetRate) {
  struct Case {
    const char* name;
    std::vector<Clock::duration> work;
    int minFrames;
  };
  const Case cases[] = {
      {"light work", {2ms}, 59},
      {"one late frame in four", {22ms, 10ms, 10ms, 10ms}, 59},
      {"late every other frame", {22ms, 8ms}, 59},
      // More work than the period on average: as fast as the work allows.
      {"always late", {25ms}, 39},
  };
  for (const auto& c : cases) {
    EXPECT_GE(framesInASecond(60, c.work), c.minFrames) << c.name;
    EXPECT_LE(framesInASecond(60, c.work), 61) << c.name;
  }
}

TEST(FramePacerTest, SettingTheSameRateEachFrameKeepsTheScheduleAndANewRateRestartsIt) {
  FramePacer pacer(50);
  const Clock::time_point t0{1s};
  pacer.nextDeadline(t0);
  pacer.setTargetFps(50);
  EXPECT_EQ(pacer.nextDeadline(t0 + 5ms), t0 + 40ms);
  pacer.setTargetFps(100);
  EXPECT_EQ(pacer.nextDeadline(t0 + 45ms), t0 + 55ms);
}

TEST(FramePacerTest, ZeroTargetMeansNoWaiting) {
  FramePacer pacer(0);
  const Clock::time_point t0{1s};
  EXPECT_EQ(pacer.nextDeadline(t0), t0);
  EXPECT_EQ(pacer.wait(), Clock::duration::zero());
}

}  // namespace
}  // namespace engine
