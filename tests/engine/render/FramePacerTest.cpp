#include <gtest/gtest.h>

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

TEST(FramePacerTest, AFrameMoreThanAPeriodLateRestartsTheSchedule) {
  FramePacer pacer(50);
  const Clock::time_point t0{1s};
  pacer.nextDeadline(t0);
  // Half a second of hitch: no burst of frames to catch up.
  EXPECT_EQ(pacer.nextDeadline(t0 + 500ms), t0 + 520ms);
  EXPECT_EQ(pacer.nextDeadline(t0 + 505ms), t0 + 540ms);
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
