#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/SceneScale.h"

namespace engine {
namespace {

struct Change {
  double at;  // seconds into the run
  float scale;
};

// Plays `seconds` of frames whose interval follows the scale they are drawn at.
std::vector<Change> Play(SceneScale& s, double seconds, const std::function<double(float)>& intervalAt) {
  std::vector<Change> changes;
  double t = 0;
  while (t < seconds) {
    const float before = s.scale();
    const double ms = intervalAt(before);
    t += ms / 1000;
    if (const float after = s.frame(ms); after != before) changes.push_back({t, after});
  }
  return changes;
}

// A machine whose frames cost `full` ms at the finest scale; the cost of
// filling the scene follows its pixels.
std::function<double(float)> Machine(double full) {
  return [full](float scale) { return std::max(1000.0 / 60, full * scale * scale); };
}

TEST(SceneScaleTest, FramesOnTimeKeepTheFinestScale) {
  SceneScale s;
  EXPECT_TRUE(Play(s, 120, Machine(14)).empty());
  EXPECT_FLOAT_EQ(s.scale(), 1.f);
}

TEST(SceneScaleTest, FramesAtTheRateAimedAtAreOnTime) {
  struct Case {
    double intervalMs, targetFps;
  } cases[] = {{20.0, 60}, {33.3, 30}, {16.7, 60}};  // a 50 Hz display; a 30 fps aim; 60 Hz
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intervalMs);
    SceneScale s;
    for (int i = 0; i < 60 * 30; ++i) s.frame(c.intervalMs, c.targetFps);
    EXPECT_FLOAT_EQ(s.scale(), 1.f);
  }
  SceneScale s;
  for (int i = 0; i < 60; ++i) s.frame(40, 60);
  EXPECT_LT(s.scale(), 1.f) << "40 ms frames are late for a game aiming at 60";
}

TEST(SceneScaleTest, AHitchNowAndThenChangesNothing) {
  SceneScale s;
  int frame = 0;
  // A scene load's 300 ms frame and a 40 ms one every few seconds.
  const auto changes = Play(s, 60, [&](float) { return ++frame % 600 == 0 ? 300.0 : frame % 200 == 0 ? 40.0 : 16.7; });
  EXPECT_TRUE(changes.empty());
}

TEST(SceneScaleTest, SlowFramesStepDownToWhereTheyAreOnTimeAndNoLower) {
  struct Case {
    double full;  // ms per frame at the finest scale
    float settles;
  } cases[] = {{24, 0.9f}, {30, 0.8f}, {45, 0.6f}, {80, SceneScale::kCoarsest}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    SceneScale s;
    Play(s, 10, Machine(c.full));
    // Finer tries come now and then and are taken back; where it rests is
    // the finest scale that keeps the frames on time.
    double rest = 0, tried = 0;
    const auto machine = Machine(c.full);
    for (int i = 0; i < 20 * 60; ++i) {
      const float at = s.scale();
      (std::abs(at - c.settles) < 0.01f ? rest : tried) += machine(at);
      s.frame(machine(at));
    }
    EXPECT_GT(rest, 0.85 * (rest + tried));
    EXPECT_GE(s.scale(), SceneScale::kCoarsest);
  }
}

TEST(SceneScaleTest, OnceTheLoadPassesTheScaleComesBackToTheFinest) {
  SceneScale s;
  Play(s, 5, Machine(40));
  ASSERT_LT(s.scale(), 0.8f);
  const auto changes = Play(s, 40, Machine(12));
  ASSERT_FALSE(changes.empty());
  EXPECT_FLOAT_EQ(s.scale(), 1.f);
  for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_GT(changes[i].scale, changes[i - 1].scale);
}

TEST(SceneScaleTest, AFinerStepThatFailsIsTriedAgainEverLessOften) {
  SceneScale s;
  // On time at 0.8 and coarser, late at 0.9 and finer.
  auto machine = [](float scale) { return scale > 0.85f ? 25.0 : 16.7; };
  const auto changes = Play(s, 200, machine);
  std::vector<double> tries;
  for (const Change& c : changes)
    if (c.scale > 0.85f) tries.push_back(c.at);
  ASSERT_GE(tries.size(), 4u);
  for (std::size_t i = 2; i < tries.size(); ++i) {
    const double gap = tries[i] - tries[i - 1], before = tries[i - 1] - tries[i - 2];
    if (before < SceneScale::kLongestTryAfterS / 2) {
      EXPECT_GT(gap, 1.5 * before) << "try " << i;
    }
    EXPECT_LT(gap, SceneScale::kLongestTryAfterS + 5) << "try " << i;
  }
}

}  // namespace
}  // namespace engine
