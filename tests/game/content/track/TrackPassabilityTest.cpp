#include "game/content/track/TrackPassability.h"

#include <gtest/gtest.h>

#include "game/content/track/TrackDataFolder.h"
#include "game/content/track/TrackDataReader.h"

namespace {

// Walks every theme of the shipped data: a content change that makes an
// unwinnable stretch fails here, with the place named.
TEST(TrackPassability, EveryShippedThemeCanBeRunThrough) {
  const TrackData data = TrackDataReader::ReadFolder(TrackDataFolder::SourceFolder());
  const std::vector<std::string> problems = TrackPassability(data).Check();
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

// A small track built in place, one theme of the given segments walked in order.
class PassabilityCase : public ::testing::Test {
 protected:
  void SetUp() override {
    Kind("low", PassMode::jump, {3, 1, 0.5f});
    Kind("high", PassMode::roll, {3, 1.5f, 0.5f}, 1.6f);
    Kind("wall", PassMode::block, {3, 6, 4});
    Kind("roof", PassMode::roof, {3, 4, 12});
    Kind("coming", PassMode::block, {3, 4, 12}).speedMove = -0.12f;
  }
  BarrierKind& Kind(const char* name, PassMode pass, glm::vec3 size, float bottom = 0) {
    BarrierKind& k = track.barriers[name];
    k.name = name;
    k.pass = pass;
    k.size = size;
    k.bottom = bottom;
    return k;
  }
  static PlacedObject Barrier(const char* kind, int lane, float z, int percent = 100) {
    PlacedObject o;
    o.type = PlacedType::barrier;
    o.kind = kind;
    o.lane = lane;
    o.z = z;
    o.percent = percent;
    return o;
  }
  std::vector<std::string> Check(std::vector<std::vector<PlacedObject>> segments, float length = 40) {
    ThemeData theme;
    theme.name = "Test";
    for (std::size_t i = 0; i < segments.size(); ++i) {
      SegmentData s;
      s.code = "S" + std::to_string(i);
      s.length = length;
      s.objects = std::move(segments[i]);
      theme.sequence.push_back(s.code);
      theme.segments.push_back(std::move(s));
    }
    track.themes = {theme};
    return TrackPassability(track).Check();
  }
  TrackData track;
};

TEST_F(PassabilityCase, JumpRollAndRoofAreWaysThrough) {
  EXPECT_TRUE(Check({{Barrier("low", -1, 0), Barrier("high", 0, 0), Barrier("roof", 1, -6)}}).empty());
}

TEST_F(PassabilityCase, AWallAcrossEveryLaneIsNot) {
  const auto problems = Check({{Barrier("wall", -1, 0), Barrier("wall", 0, 0), Barrier("wall", 1, 0)}});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("no way through at z"), std::string::npos) << problems[0];
}

TEST_F(PassabilityCase, TheOpenLaneMustBeReachableInTime) {
  // Open lanes swap from the left to the right edge with two units to spare.
  const auto tooClose =
      Check({{Barrier("wall", 0, -10), Barrier("wall", 1, -10), Barrier("wall", -1, -5), Barrier("wall", 0, -5)}});
  EXPECT_FALSE(tooClose.empty());
  const auto roomy =
      Check({{Barrier("wall", 0, -18), Barrier("wall", 1, -18), Barrier("wall", -1, 4), Barrier("wall", 0, 4)}});
  EXPECT_TRUE(roomy.empty());
}

TEST_F(PassabilityCase, ARollRightAfterAJumpInOneLaneIsNoWay) {
  auto problems =
      Check({{Barrier("low", 0, 0), Barrier("high", 0, 6), Barrier("wall", -1, -2, 100), Barrier("wall", 1, -2)}});
  EXPECT_FALSE(problems.empty());
  problems = Check({{Barrier("low", 0, -18), Barrier("high", 0, 6), Barrier("wall", -1, -2), Barrier("wall", 1, -2)}});
  EXPECT_TRUE(problems.empty());
}

TEST_F(PassabilityCase, EveryOutcomeOfARollCounts) {
  // Most runs leave lane 1 open; the one in five that shows its alternative does not.
  PlacedObject chance = Barrier("low", 1, 0, 80);
  chance.other = std::make_shared<PlacedObject>(Barrier("wall", 1, 0));
  EXPECT_FALSE(Check({{Barrier("wall", -1, 0), Barrier("wall", 0, 0), chance}}).empty());
}

TEST_F(PassabilityCase, ThePlaceBeforeASegmentMatters) {
  // Lane -1 alone is open at the end of the first, lane 1 alone at the start of the next.
  EXPECT_FALSE(
      Check({{Barrier("wall", 0, 16), Barrier("wall", 1, 16)}, {Barrier("wall", -1, -20), Barrier("wall", 0, -20)}})
          .empty());
}

TEST_F(PassabilityCase, MovingObstaclesSweepTheirLaneAndStayInTheirSegment) {
  EXPECT_TRUE(Check({{Barrier("coming", 1, 6)}}, 60).empty());
  const auto out = Check({{Barrier("coming", 1, -20)}}, 60);
  ASSERT_FALSE(out.empty());
  EXPECT_NE(out[0].find("out of its segment"), std::string::npos);
  // The sweep makes the lane as closed as a wall over its whole stretch.
  EXPECT_FALSE(Check({{Barrier("coming", 1, 10), Barrier("wall", -1, -10), Barrier("wall", 0, -10)}}, 60).empty());
}

TEST_F(PassabilityCase, CoinsInsideObstaclesAreReported) {
  PlacedObject coins;
  coins.type = PlacedType::coins;
  coins.kind = "line";
  coins.lane = 1;
  coins.z = -4;
  coins.count = 4;
  const auto problems = Check({{Barrier("roof", 1, -6), coins}});
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("inside an obstacle"), std::string::npos);
  coins.height = 4.8f;
  EXPECT_TRUE(Check({{Barrier("roof", 1, -6), coins}}).empty());
}

}  // namespace
