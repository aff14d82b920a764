// Bad level data never stops the game: each fault is named in the log and
// a sane default takes its place.
#include "game/content/track/TrackDataReader.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

const char* kTrack = R"({
  "values": { "numEditSpeed": 12, "maxShowTerrainFront": "many" },
  "barriers": { "low": { "pass": "jump", "size": [3, 1, 0.5] },
                "odd": { "pass": "sideways", "typeBarrier": "bouncy" } },
  "themes": ["a.json", "missing.json", "broken.json"] })";

const char* kTheme = R"({
  "name": "A",
  "look": { "ground": "#123456", "roof": "red" },
  "segments": [
    { "code": "A0", "length": 2, "objects": [
        { "barrier": "low", "lane": 4, "z": 1 },
        { "barrier": "nope" },
        { "item": "rocketboots" },
        { "item": "key", "other": { "coins": "spiral", "count": 3 } },
        { "tunnel": -10, "length": 20 },
        "junk" ] },
    { "length": 40 } ],
  "sequence": ["A0", "A0"] })";

TEST(TrackDataReader, ReadsValuesThemesAndObjects) {
  engine::LogCapture log;
  const TrackData data = TrackDataReader::ReadTexts(kTrack, {{"a.json", kTheme}, {"broken.json", "{ nope"}});
  EXPECT_FLOAT_EQ(data.values.numEditSpeed, 12);
  EXPECT_EQ(data.values.maxShowTerrainFront, 4);
  ASSERT_EQ(data.themes.size(), 1u);
  const ThemeData& a = data.themes[0];
  EXPECT_EQ(a.look.ground, engine::Color::rgb255(0x12, 0x34, 0x56));
  EXPECT_EQ(a.look.roof, ThemeLook{}.roof);
  ASSERT_EQ(a.segments.size(), 1u);
  const SegmentData& s = a.segments[0];
  EXPECT_FLOAT_EQ(s.length, 40);
  ASSERT_EQ(s.objects.size(), 3u);
  EXPECT_EQ(s.objects[0].lane, 0);
  EXPECT_FLOAT_EQ(s.objects[0].z, 1);
  ASSERT_TRUE(s.objects[1].other);
  EXPECT_EQ(s.objects[1].other->kind, "line");
  EXPECT_EQ(s.objects[2].type, PlacedType::tunnel);
  EXPECT_FLOAT_EQ(s.objects[2].z, -10);
  EXPECT_FLOAT_EQ(s.objects[2].length, 20);
  EXPECT_EQ(data.Barrier("odd")->pass, PassMode::block);
  for (const char* said : {"\"maxShowTerrainFront\" is not a whole number", "unknown \"pass\" \"sideways\"",
                           "unknown \"typeBarrier\" \"bouncy\"", "missing.json cannot be read",
                           "broken.json is not valid JSON", "\"roof\" is not a colour", "lane 4 is not -1, 0 or 1",
                           "unknown barrier \"nope\"", "unknown item \"rocketboots\"", "unknown coin shape \"spiral\"",
                           "a segment without \"code\"", "\"length\" below 5"})
    EXPECT_TRUE(log.contains(said)) << said;
}

TEST(TrackDataReader, NoUsableThemeGivesAPlainRoad) {
  engine::LogCapture log;
  for (const char* track : {"", "[1, 2]", R"({"themes": ["x.json"]})"}) {
    const TrackData data = TrackDataReader::ReadTexts(track, {{"x.json", R"({"name": "X", "sequence": []})"}});
    ASSERT_EQ(data.themes.size(), 1u) << track;
    EXPECT_FALSE(data.themes[0].bonus);
    EXPECT_GE(data.themes[0].sequence.size(), 5u);
  }
  EXPECT_TRUE(log.contains("running a plain road"));
}

TEST(TrackDataReader, AThemeWithoutUsableSegmentsOrSequenceIsLeftOut) {
  const char* track = R"({"themes": ["a.json", "y.json"]})";
  struct Case {
    const char* name;
    const char* theme;
    const char* logged;
  };
  const Case cases[] = {
      {"segments without codes", R"({"segments": [{"length": 40}], "sequence": ["Y0"]})", "no usable segment"},
      {"segments not a list", R"({"segments": "many", "sequence": ["Y0"]})", "no usable segment"},
      {"sequence of unknown codes", R"({"segments": [{"code": "Y0"}], "sequence": ["Q9", "Q8"]})",
       "names \"Q9\", which is no segment here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    const TrackData data = TrackDataReader::ReadTexts(track, {{"a.json", kTheme}, {"y.json", c.theme}});
    ASSERT_EQ(data.themes.size(), 1u);
    EXPECT_EQ(data.themes[0].name, "A");
    EXPECT_TRUE(log.contains(c.logged));
  }
  // Codes it lacks are dropped from a sequence that still has others.
  const TrackData data = TrackDataReader::ReadTexts(
      track, {{"a.json", kTheme}, {"y.json", R"({"segments": [{"code": "Y0"}], "sequence": ["Y0", "Q9", "Y0"]})"}});
  ASSERT_EQ(data.themes.size(), 2u);
  EXPECT_EQ(data.themes[1].sequence, (std::vector<std::string>{"Y0", "Y0"}));
}

}  // namespace
