// The shipped level data: enough themes, each long and varied, and every
// kind of obstacle and pick-up the game knows about in use somewhere.
#include <gtest/gtest.h>

#include <set>

#include "game/content/track/TrackDataFolder.h"
#include "game/content/track/TrackDataReader.h"

namespace {

// Reads the data from the source tree once for the suite; the tests share it and only look at it.
class ShippedTrack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data = new TrackData(TrackDataReader::ReadFolder(TrackDataFolder::SourceFolder())); }
  static void TearDownTestSuite() { delete data; }
  static std::vector<const PlacedObject*> AllObjects() {
    std::vector<const PlacedObject*> out;
    for (const ThemeData& t : data->themes)
      for (const SegmentData& s : t.segments)
        for (const PlacedObject& o : s.objects)
          for (const PlacedObject* p = &o; p; p = p->other.get()) out.push_back(p);
    return out;
  }
  static TrackData* data;
};
TrackData* ShippedTrack::data = nullptr;

TEST_F(ShippedTrack, ThreeOrdinaryThemesAndABonusTheme) {
  int ordinary = 0, bonus = 0;
  for (const ThemeData& t : data->themes) (t.bonus ? bonus : ordinary) += 1;
  EXPECT_GE(ordinary, 3);
  EXPECT_GE(bonus, 1);
}

TEST_F(ShippedTrack, OrdinaryThemesAreLongVariedAndHaveTheirOwnLook) {
  std::set<std::string> styles, backdrops;
  for (const ThemeData& t : data->themes) {
    if (t.bonus) continue;
    std::set<std::string> distinct(t.sequence.begin(), t.sequence.end());
    EXPECT_GE(t.sequence.size(), 20u) << t.name;
    EXPECT_GE(distinct.size(), 12u) << t.name;
    int withAlternatives = 0;
    // Adds 1 for a segment that has both a list of alternatives and a percentRan above 0; a list
    // with a chance of 0 does not count.
    for (const SegmentData& s : t.segments) withAlternatives += !s.alternatives.empty() && s.percentRan > 0;
    EXPECT_GE(withAlternatives, 3) << t.name;
    styles.insert(t.look.buildingStyle);
    backdrops.insert(t.look.backdropStyle);
    // The run starts on the first position: nothing there may stand in the way.
    ASSERT_FALSE(t.sequence.empty());
    for (const SegmentData& s : t.segments) {
      if (s.code != t.sequence.front()) continue;
      for (const PlacedObject& o : s.objects) EXPECT_NE(o.type, PlacedType::barrier) << t.name;
    }
  }
  EXPECT_GE(styles.size(), 3u);
  EXPECT_GE(backdrops.size(), 3u);
}

// An alternative has to appear in its own theme's sequence as well; being defined as a segment is
// not enough.
TEST_F(ShippedTrack, EveryAlternativeIsWalkedSoItHasAnInstance) {
  for (const ThemeData& t : data->themes) {
    std::set<std::string> walked(t.sequence.begin(), t.sequence.end());
    for (const SegmentData& s : t.segments)
      for (const std::string& a : s.alternatives)
        EXPECT_TRUE(walked.count(a)) << t.name << ": " << s.code << " -> " << a;
  }
}

TEST_F(ShippedTrack, EveryKindOfObstacleIsUsed) {
  std::set<PassMode> passes;
  bool horn = false, skis = false, neverFall = false, slow = false, alwaysFall = false;
  for (const PlacedObject* o : AllObjects()) {
    if (o->type != PlacedType::barrier) continue;
    const BarrierKind* k = data->Barrier(o->kind);
    // Stops the test before the null pointer is used when an object names a barrier that does not
    // exist.
    ASSERT_NE(k, nullptr) << o->kind;
    passes.insert(k->pass);
    // The horn counts only on a kind that also has a negative speed. The flags gather over all
    // objects, so different kinds may supply them.
    horn |= k->horn && k->speedMove < 0;
    skis |= k->supportSkis;
    neverFall |= k->typeBarrier == TypeBarrier::neverFall;
    slow |= k->typeBarrier == TypeBarrier::slowSpeed;
    alwaysFall |= k->typeBarrier == TypeBarrier::alwaysFall;
  }
  // The set keeps each pass mode once, so six entries mean six different modes in use.
  EXPECT_EQ(passes.size(), 6u);
  EXPECT_TRUE(horn && skis && neverFall && slow && alwaysFall);
}

TEST_F(ShippedTrack, CoinsItemsTunnelsGatesAndTheBonusRoadPieces) {
  std::set<std::string> coinShapes, items;
  std::set<PlacedType> types;
  for (const PlacedObject* o : AllObjects()) {
    types.insert(o->type);
    if (o->type == PlacedType::coins) coinShapes.insert(o->kind);
    if (o->type == PlacedType::item) items.insert(o->kind);
  }
  // An exact match: a missing shape fails, and so does a new one until it is added here. The items
  // below are only checked for presence, so further kinds may exist.
  EXPECT_EQ(coinShapes, (std::set<std::string>{"arc", "line", "roof"}));
  for (const char* kind : {"key", "magnet", "sneaker", "jetpack", "trampoline", "xpoint", "hoverbike", "mysteryBox",
                           "balloon", "roadBonus", "boxBonus", "headStart"})
    EXPECT_TRUE(items.count(kind)) << kind;
  // Barriers, coins and items need no entry here, since the sets of kinds already show them in
  // use.
  for (PlacedType t : {PlacedType::tunnel, PlacedType::gate, PlacedType::sink}) EXPECT_TRUE(types.count(t));
}

}  // namespace
