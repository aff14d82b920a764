// Bad level data never stops the game: each fault is named in the log and
// a sane default takes its place.
#include "game/content/track/TrackDataReader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

// One sound value beside one of the wrong type, and a barrier with two unknown words. Of the three
// themes named, the test supplies a good text for the first, none for "missing.json" and invalid
// JSON for "broken.json".
const char* kTrack = R"({
  "values": { "numEditSpeed": 12, "maxShowTerrainFront": "many" },
  "barriers": { "low": { "pass": "jump", "size": [3, 1, 0.5] },
                "odd": { "pass": "sideways", "typeBarrier": "bouncy" } },
  "themes": ["a.json", "missing.json", "broken.json"] })";

// Nearly every entry holds one fault, to show how far each fault reaches: a bad colour, lane or
// length costs only that field, an unknown kind costs the object, and a missing code costs the
// segment. The sequence uses only "A0", so the theme itself survives.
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
  // "many" is no number, so the default of 4 stays.
  EXPECT_EQ(data.values.maxShowTerrainFront, 4);
  ASSERT_EQ(data.themes.size(), 1u);
  const ThemeData& a = data.themes[0];
  EXPECT_EQ(a.look.ground, engine::Color::rgb255(0x12, 0x34, 0x56));
  EXPECT_EQ(a.look.roof, ThemeLook{}.roof);
  // The second segment has no code by which a sequence could name it and is dropped.
  ASSERT_EQ(a.segments.size(), 1u);
  const SegmentData& s = a.segments[0];
  // The length of 2 is below the minimum of 10, so the default of 40 takes its place.
  EXPECT_FLOAT_EQ(s.length, 40);
  // Six entries go in and three remain: the low barrier, the key and the tunnel. The unknown
  // barrier, the unknown item and the bare string are left out, which also shifts the indexes used
  // below.
  ASSERT_EQ(s.objects.size(), 3u);
  // Lane 4 falls back to the middle while the valid z of the same object is kept.
  EXPECT_EQ(s.objects[0].lane, 0);
  EXPECT_FLOAT_EQ(s.objects[0].z, 1);
  ASSERT_TRUE(s.objects[1].other);
  EXPECT_EQ(s.objects[1].other->kind, "line");
  EXPECT_EQ(s.objects[2].type, PlacedType::tunnel);
  EXPECT_FLOAT_EQ(s.objects[2].z, -10);
  EXPECT_FLOAT_EQ(s.objects[2].length, 20);
  // A barrier whose pass is not understood becomes one that blocks.
  EXPECT_EQ(data.Barrier("odd")->pass, PassMode::block);
  for (const char* said : {"\"maxShowTerrainFront\" is not a number", "unknown \"pass\" \"sideways\"",
                           "unknown \"typeBarrier\" \"bouncy\"", "missing.json cannot be read",
                           "broken.json is not valid JSON", "\"roof\" is not a colour", "\"lane\" 4 is outside -1 to 1",
                           "unknown barrier \"nope\"", "unknown item \"rocketboots\"", "unknown coin shape \"spiral\"",
                           "a segment without \"code\"", "a.json: A0: \"length\" 2 is outside 10 to 120"})
    EXPECT_TRUE(log.contains(said)) << said;
}

// Three ways to end up without a theme: no text at all, valid JSON that is not an object, and a
// theme with neither segments nor a sequence. The text of x.json is handed over each time, but
// only the last track names it.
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

// The sound theme a.json comes first in every case, so a single theme named "A" shows that the
// fault removed its own theme and nothing else.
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
  // Only "Q9" is taken out; the order and the repeats of the remaining codes are kept.
  ASSERT_EQ(data.themes.size(), 2u);
  EXPECT_EQ(data.themes[1].sequence, (std::vector<std::string>{"Y0", "Y0"}));
}

// Numbers a designer can type that the game cannot run with: each is
// refused with its file, field and range, and its default stands in.
struct OutOfRange {
  const char* name;
  const char* trackValues;  // members of "values" and one barrier's fields
  const char* themeBits;    // look members, then segment members, then one object's members
  // Part of the expected log line, with the number spelled the way the reader prints it.
  const char* said;
  // Tells whether the default is in place after the refusal. A plain function pointer is enough
  // because the lambdas below capture nothing.
  bool (*kept)(const TrackData&);
};

// Puts the three pieces into the "@" marks from left to right, one mark for each. The pattern
// needs at least three marks, as replace throws when find comes back empty-handed, and a piece
// must not contain "@", or the next piece would land inside it.
std::string Fill(const char* pattern, const char* a, const char* b, const char* c) {
  std::string out = pattern;
  for (const char* piece : {a, b, c}) out.replace(out.find("@"), 1, piece);
  return out;
}

// Cuts the case's strings at the bars and sets the parts into a small valid track and theme. A
// part starts with a comma because it always follows an existing member. For themeBits of ||,
// "count": 1e10 the look and segment parts are empty and the coin object gets the count. The bars
// are required even around empty parts: without one, find gives npos, npos + 1 wraps to 0 and the
// same text would go into both halves.
TrackData ReadWith(const OutOfRange& c) {
  std::string bits = c.themeBits;
  std::string look = bits.substr(0, bits.find('|')), rest = bits.substr(bits.find('|') + 1);
  std::string segment = rest.substr(0, rest.find('|')), object = rest.substr(rest.find('|') + 1);
  std::string track = R"({"values": {"pointBySpeed": 1 @}, "barriers": {"van": {"pass": "block" @}},
                         "themes": ["t.json"] @})";
  std::string values = c.trackValues;
  std::string v = values.substr(0, values.find('|')), b = values.substr(values.find('|') + 1);
  // The track has only two parts to fill; the empty third piece removes the last mark, which would
  // otherwise break the JSON.
  track = Fill(track.c_str(), v.c_str(), b.c_str(), "");
  std::string theme = Fill(R"({"name": "T", "look": {"roof": "#102030" @},
      "segments": [{"code": "T0" @, "objects": [{"coins": "line", "lane": 0 @}]}], "sequence": ["T0"]})",
                           look.c_str(), segment.c_str(), object.c_str());
  return TrackDataReader::ReadTexts(track, {{"t.json", theme}});
}

// The single segment and object that ReadWith writes. The at calls throw if the reader dropped
// either, so a lost object fails the test instead of reading past the end.
const SegmentData& Segment(const TrackData& d) { return d.themes.at(0).segments.at(0); }
const PlacedObject& Object(const TrackData& d) { return Segment(d).objects.at(0); }

class OutOfRangeTest : public ::testing::TestWithParam<OutOfRange> {};

// Both halves matter: a logged number that was still used, or a default taken in silence, fails.
TEST_P(OutOfRangeTest, IsRefusedWithItsFileFieldAndRange) {
  engine::LogCapture log;
  const TrackData data = ReadWith(GetParam());
  EXPECT_TRUE(log.contains(GetParam().said)) << GetParam().name;
  EXPECT_TRUE(GetParam().kept(data)) << GetParam().name;
}

// The expected spelling depends on how the number was typed: 1e9 is held as a double and printed
// as 1000000000.0, while 4294967297 stays an integer. That one is 2^32 + 1 and would become 1 in a
// 32-bit int, inside the range of 1 to 60, so the check has to come before the narrowing. The last
// argument names each test after its case, so the names must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Numbers, OutOfRangeTest,
    ::testing::Values(
        OutOfRange{"segmentLength", "|", "|, \"length\": 1e30|", "t.json: T0: \"length\" 1e+30 is outside 10 to 120",
                   [](const TrackData& d) { return Segment(d).length == 40; }},
        OutOfRange{"tunnelLength", "|", "||, \"tunnel\": -10, \"length\": 1e9",
                   "\"length\" 1000000000.0 is outside 1 to 120",
                   [](const TrackData& d) { return Object(d).length == 0; }},
        OutOfRange{"coinCount", "|", "||, \"count\": 1e10", "\"count\" 10000000000.0 is outside 1 to 60",
                   [](const TrackData& d) { return Object(d).count == 6; }},
        OutOfRange{"coinCountThatWouldWrap", "|", "||, \"count\": 4294967297",
                   "\"count\" 4294967297 is outside 1 to 60", [](const TrackData& d) { return Object(d).count == 6; }},
        OutOfRange{"negativePercent", "|", "||, \"percent\": -5", "\"percent\" -5 is outside 0 to 100",
                   [](const TrackData& d) { return Object(d).percent == 100; }},
        OutOfRange{"buildingSize", "|", ", \"buildingMax\": 1e9||",
                   "look: \"buildingMax\" 1000000000.0 is outside 2 to 80",
                   [](const TrackData& d) { return d.themes.at(0).look.buildingMax == ThemeLook{}.buildingMax; }},
        OutOfRange{"vehicleLength", "|, \"size\": [3, 4, 1e12]", "||",
                   "\"size\" [3,4,1000000000000.0] has a number outside 0.1 to 240",
                   [](const TrackData& d) { return d.Barrier("van")->size == BarrierKind{}.size; }},
        OutOfRange{"barrierBottom", "|, \"bottom\": -1e300", "||", "\"bottom\" -1e+300 is outside 0 to 20",
                   [](const TrackData& d) { return d.Barrier("van")->bottom == 0; }},
        OutOfRange{
            "segmentsShownAhead", ", \"maxShowTerrainFront\": 1e9|", "||",
            "track.json: values: \"maxShowTerrainFront\" 1000000000.0 is outside 1 to 12",
            [](const TrackData& d) { return d.values.maxShowTerrainFront == TrackValues{}.maxShowTerrainFront; }},
        OutOfRange{"worldSpeed", ", \"numEditSpeed\": 1e38|", "||", "\"numEditSpeed\" 1e+38 is outside 1 to 60",
                   [](const TrackData& d) { return d.values.numEditSpeed == TrackValues{}.numEditSpeed; }},
        OutOfRange{"speedRamp", ", \"stepSpeedMove\": 5|", "||", "\"stepSpeedMove\" 5 is outside 0 to 0.1",
                   [](const TrackData& d) { return d.values.stepSpeedMove == TrackValues{}.stepSpeedMove; }},
        OutOfRange{"vehicleSpeed", "|, \"speedMove\": -1e20", "||", "\"speedMove\" -1e+20 is outside -2 to 2",
                   [](const TrackData& d) { return d.Barrier("van")->speedMove == 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Depth can grow through objects inside "other" or through bare lists, so both are tried.
// Everything opened is closed again, which leaves the depth as the only reason for refusal. With
// 200000 levels, code that called itself once for each level could run out of stack, so the limit
// has to act before any such walk.
TEST(TrackDataReader, NestingTooDeepRefusesTheFileByName) {
  struct Nest {
    const char* open;
    const char* close;
  };
  for (const Nest& nest : {Nest{R"({"barrier": "low", "other": )", "}"}, Nest{"[", "]"}}) {
    std::string deep = R"({"name": "D", "segments": [{"code": "D0", "objects": [)";
    for (int i = 0; i < 200000; ++i) deep += nest.open;
    deep += R"({"barrier": "low"})";
    for (int i = 0; i < 200000; ++i) deep += nest.close;
    deep += R"(]}], "sequence": ["D0"]})";
    engine::LogCapture log;
    const TrackData data = TrackDataReader::ReadTexts(
        R"({"barriers": {"low": {"pass": "jump"}}, "themes": ["deep.json"]})", {{"deep.json", deep}});
    EXPECT_TRUE(log.contains("deep.json nests objects and lists more than 32 deep")) << nest.open;
    ASSERT_EQ(data.themes.size(), 1u);
    // The refused file was the only theme, so the built-in road takes over.
    EXPECT_EQ(data.themes[0].name, "Plain road");
  }
}

// The largest double is about 1.8e308, so 1e368 cannot be held at all and the whole file is
// refused. A number such as 1e300 still fits and is turned down by its field's range alone.
TEST(TrackDataReader, ANumberPastWhatADoubleHoldsRefusesTheFileByName) {
  const std::string theme = R"({"name": "N", "segments": [{"code": "N0", "length": 1e368}], "sequence": ["N0"]})";
  engine::LogCapture log;
  const TrackData data = TrackDataReader::ReadTexts(R"({"themes": ["huge.json"]})", {{"huge.json", theme}});
  EXPECT_TRUE(log.contains("huge.json is not valid JSON"));
  ASSERT_EQ(data.themes.size(), 1u);
  EXPECT_EQ(data.themes[0].name, "Plain road");
}

TEST(TrackDataReader, StandInsInsideStandInsStopAtABound) {
  std::string theme = R"({"name": "S", "segments": [{"code": "S0", "objects": [)";
  for (int i = 0; i < 12; ++i) theme += R"({"coins": "line", "other": )";
  theme += R"({"coins": "line"})";
  for (int i = 0; i < 12; ++i) theme += "}";
  theme += R"(]}], "sequence": ["S0"]})";
  engine::LogCapture log;
  const TrackData data = TrackDataReader::ReadTexts(R"({"themes": ["s.json"]})", {{"s.json", theme}});
  int chain = 0;
  // Counts the links after the first object, so 8 means nine objects in all.
  for (const PlacedObject* o = &data.themes.at(0).segments.at(0).objects.at(0); o->other; o = o->other.get()) ++chain;
  EXPECT_EQ(chain, 8);
  EXPECT_TRUE(log.contains("more than 8 stand-by objects"));
}

}  // namespace
