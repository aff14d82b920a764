/*
 * Turns the level's JSON texts into a TrackData that holds at least one ordinary theme, whatever
 * the input. ReadFolder only gathers file texts and leaves the parsing of values, obstacles and
 * themes to ReadTexts, so both entry points treat bad data alike. Obstacle kinds are read before
 * the themes, whose segments are read against them. Single fields fall back to defaults, while a
 * theme without usable segments or sequence is dropped whole.
 */
#include "game/content/track/TrackDataReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "game/content/track/SegmentDataReader.h"
#include "game/content/track/TrackJsonFile.h"

namespace {

// A missing "pass" yields the default "block" and passes silently; only a word that is present and
// unknown is complained about.
PassMode ParsePass(const TrackJson& j) {
  const std::string pass = j.String("pass", "block");
  if (pass == "jump") return PassMode::jump;
  if (pass == "roll") return PassMode::roll;
  if (pass == "roof") return PassMode::roof;
  if (pass == "ramp") return PassMode::ramp;
  if (pass == "slow") return PassMode::slow;
  if (pass != "block") j.Complain("unknown \"pass\" \"" + pass + "\"; taken as \"block\"");
  return PassMode::block;
}

BarrierKind ReadBarrier(const std::string& name, const TrackJson& j) {
  BarrierKind k;
  k.name = name;
  // The model defaults to the obstacle's own name, so "model" is needed only when the two differ
  // or several kinds share one model.
  k.model = j.String("model", name);
  k.pass = ParsePass(j);
  k.size = j.Vec3("size", k.size, {0.1, 240});
  k.bottom = j.Float("bottom", 0, {0, 20});
  if (std::string t = j.String("typeBarrier", "normal"); !TrackJson::ParseTypeBarrier(t, k.typeBarrier))
    j.Complain("unknown \"typeBarrier\" \"" + t + "\"; taken as \"normal\"");
  if (std::string t = j.String("typeFalling", "front"); !TrackJson::ParseTypeFalling(t, k.typeFalling))
    j.Complain("unknown \"typeFalling\" \"" + t + "\"; taken as \"front\"");
  k.supportSkis = j.Bool("supportSkis", false);
  k.speedMove = j.Float("speedMove", 0, {-2, 2});
  k.horn = j.Bool("horn", false);
  k.farMoreHide = j.Float("farMoreHide", 0, {0, 500});
  return k;
}

// Each field hands in its present value as the fallback, so a look that names two colours keeps
// the ThemeLook defaults for the rest. A new field needs its default in the struct, not here.
ThemeLook ReadLook(const TrackJson& j) {
  ThemeLook l;
  l.ground = j.Colour("ground", l.ground);
  l.groundStripe = j.Colour("groundStripe", l.groundStripe);
  l.rail = j.Colour("rail", l.rail);
  l.curb = j.Colour("curb", l.curb);
  l.sideWall = j.Colour("sideWall", l.sideWall);
  l.buildingStyle = j.String("buildingStyle", l.buildingStyle);
  l.walls = j.Colours("walls", l.walls);
  l.roof = j.Colour("roof", l.roof);
  l.window = j.Colour("window", l.window);
  l.windowLit = j.Colour("windowLit", l.windowLit);
  l.trim = j.Colour("trim", l.trim);
  l.buildingMin = j.Float("buildingMin", l.buildingMin, {2, 80});
  // Keeps the range from turning inside out: with "buildingMin" 20 and no "buildingMax", the
  // default 16 is raised to 20.
  l.buildingMax = std::max(l.buildingMin, j.Float("buildingMax", l.buildingMax, {2, 80}));
  // Strings takes no fallback, so presence is checked first; otherwise a look without "props"
  // would lose the default lamp and tree.
  if (j.Has("props")) l.props = j.Strings("props");
  l.propDark = j.Colour("propDark", l.propDark);
  l.propLight = j.Colour("propLight", l.propLight);
  l.foliage = j.Colour("foliage", l.foliage);
  l.vehicle = j.Colour("vehicle", l.vehicle);
  l.vehicleStripe = j.Colour("vehicleStripe", l.vehicleStripe);
  l.barrierA = j.Colour("barrierA", l.barrierA);
  l.barrierB = j.Colour("barrierB", l.barrierB);
  l.backdropStyle = j.String("backdropStyle", l.backdropStyle);
  l.backdrop = j.Colour("backdrop", l.backdrop);
  l.backdropAccent = j.Colour("backdropAccent", l.backdropAccent);
  l.skyTop = j.Colour("skyTop", l.skyTop);
  l.skyHorizon = j.Colour("skyHorizon", l.skyHorizon);
  l.skyGround = j.Colour("skyGround", l.skyGround);
  l.fog = j.Colour("fog", l.fog);
  return l;
}

// Returns true only with at least one segment and one sequence entry in place. On false, `out` may
// be partly filled and has to be thrown away, as ReadTexts does.
bool ReadTheme(const std::string& file, const std::string& text, const TrackData& track, ThemeData& out) {
  const TrackJsonFile parsed(text, file);
  if (!parsed.Ok()) return false;
  const TrackJson j = parsed.Root();
  if (!j.IsObject()) {
    j.Complain("is not a JSON object; the theme is left out");
    return false;
  }
  out.name = j.String("name", file);
  out.bonus = j.Bool("bonus", false);
  if (j.Has("look")) out.look = ReadLook(j.Child("look", file + ": look"));
  SegmentDataReader segments(track, file);
  for (const TrackJson& s : j.Items("segments")) {
    SegmentData seg = segments.Read(s);
    // The sequence refers to segments by code, so one without a code could never be reached and is
    // dropped.
    if (!seg.code.empty()) out.segments.push_back(std::move(seg));
  }
  if (out.segments.empty()) {
    j.Complain("no usable segment; the theme is left out");
    return false;
  }
  // The stream walks the sequence by code: a code without its segment would
  // leave a gap in the track.
  for (const std::string& code : j.Strings("sequence")) {
    // Repeats are kept, since a sequence may walk a segment more than once: with segments A and B,
    // the sequence A, X, A becomes A, A.
    const bool known =
        std::any_of(out.segments.begin(), out.segments.end(), [&](const SegmentData& seg) { return seg.code == code; });
    if (known)
      out.sequence.push_back(code);
    else
      j.Complain("\"sequence\" names \"" + code + "\", which is no segment here; left out");
  }
  // Also reached when a sequence was given but none of its codes matched a segment.
  if (out.sequence.empty()) {
    j.Complain("no \"sequence\"; the theme is left out");
    return false;
  }
  return true;
}

// As in ReadLook, the current values are the fallbacks, so `v` must hold its defaults on entry.
// The ranges ask for at least one terrain in front and one behind.
void ReadValues(const TrackJson& j, TrackValues& v) {
  v.numEditSpeed = j.Float("numEditSpeed", v.numEditSpeed, {1, 60});
  v.pointBySpeed = j.Float("pointBySpeed", v.pointBySpeed, {0, 100});
  v.timeChangeSpeed = j.Float("timeChangeSpeed", v.timeChangeSpeed, {0.1, 600});
  v.stepSpeedMove = j.Float("stepSpeedMove", v.stepSpeedMove, {0, 0.1});
  v.destanShowMore = j.Float("destanShowMore", v.destanShowMore, {0, 200});
  v.maxShowTerrainFront = j.Int("maxShowTerrainFront", v.maxShowTerrainFront, {1, 12});
  v.maxShowTerrainBack = j.Int("maxShowTerrainBack", v.maxShowTerrainBack, {1, 12});
}

void ReadHighItems(const TrackJson& j, HighItemsValues& h) {
  h.heighItems = j.Float("heighItems", h.heighItems, {0, 100});
  h.farMaxItems = j.Float("farMaxItems", h.farMaxItems, {0, 500});
  h.percentItems = j.Int("percentItems", h.percentItems, {0, 100});
  h.coins = j.Int("coins", h.coins, {1, 200});
  h.magnetRadius = j.Float("magnetRadius", h.magnetRadius, {0, 100});
  h.sweepRadius = j.Float("sweepRadius", h.sweepRadius, {0, 100});
  h.pullSpeed = j.Float("pullSpeed", h.pullSpeed, {0, 10});
}

void ReadHero(const TrackJson& j, HeroReach& h) {
  h.laneChangeDistance = j.Float("laneChangeDistance", h.laneChangeDistance, {0, 100});
  h.jumpOntoHeight = j.Float("jumpOntoHeight", h.jumpOntoHeight, {0, 50});
  h.jumpClearHeight = j.Float("jumpClearHeight", h.jumpClearHeight, {0, 50});
  h.rollClearance = j.Float("rollClearance", h.rollClearance, {0, 50});
  h.jumpLength = j.Float("jumpLength", h.jumpLength, {0, 200});
  h.rangeRunObj = j.Float("rangeRunObj", h.rangeRunObj, {0, 1000});
}

// `ok` tells whether the file could be opened, which is how the caller tells an empty file from a
// missing one; the text is empty in both cases.
std::string ReadFile(const std::filesystem::path& path, bool& ok) {
  std::ifstream in(path);
  ok = static_cast<bool>(in);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// ReadFolder has to know which files to load before ReadTexts runs, so track.json is parsed once
// here for its theme list alone and again there for everything.
std::vector<std::string> ThemeNames(const std::string& trackJson) {
  const TrackJsonFile parsed(trackJson, "track.json");
  return parsed.Ok() ? parsed.Root().Strings("themes") : std::vector<std::string>{};
}

}  // namespace

// Six segments, PLAIN0 to PLAIN5, each a default SegmentData with only its code set and walked
// once in order. The theme leaves `bonus` false, so it counts as ordinary.
ThemeData TrackDataReader::PlainTheme() {
  ThemeData t;
  t.name = "Plain road";
  for (int i = 0; i < 6; ++i) {
    SegmentData s;
    s.code = "PLAIN" + std::to_string(i);
    t.segments.push_back(s);
    t.sequence.push_back(s.code);
  }
  return t;
}

TrackData TrackDataReader::ReadTexts(const std::string& trackJson,
                                     const std::map<std::string, std::string>& themeJsonByName) {
  TrackData track;
  const TrackJsonFile parsed(trackJson, "track.json");
  const TrackJson j = parsed.Root();
  if (parsed.Ok() && j.IsObject()) {
    ReadValues(j.Child("values", "track.json: values"), track.values);
    ReadHero(j.Child("hero", "track.json: hero"), track.hero);
    ReadHighItems(j.Child("highItems", "track.json: highItems"), track.highItems);
    // Must come before the themes: ReadTheme passes `track` to the segment reader, which would
    // otherwise meet an empty obstacle table.
    for (const auto& [name, b] : j.Members("barriers")) track.barriers[name] = ReadBarrier(name, b);
    for (const std::string& name : j.Strings("themes")) {
      auto it = themeJsonByName.find(name);
      // ReadFolder leaves files it could not open out of the map without a word, so this is where
      // they get their log line.
      if (it == themeJsonByName.end()) {
        engine::log("Track data: theme file ", name, " cannot be read; the theme is left out");
        continue;
      }
      ThemeData theme;
      if (ReadTheme(name, it->second, track, theme)) track.themes.push_back(std::move(theme));
    }
  } else {
    engine::log("Track data: track.json is not a JSON object");
  }
  bool ordinary = false;
  for (const ThemeData& t : track.themes) ordinary |= !t.bonus;
  // Bonus themes alone are not enough, as the track's list of normal themes would be empty. With
  // two bonus themes and nothing else, the plain road goes in at index 0 and they move to 1 and 2.
  if (!ordinary) {
    engine::log("Track data: no ordinary theme could be read; running a plain road");
    track.themes.insert(track.themes.begin(), PlainTheme());
  }
  return track;
}

TrackData TrackDataReader::ReadFolder(const std::filesystem::path& folder) {
  bool ok = false;
  const std::string trackJson = ReadFile(folder / "track.json", ok);
  // Not an end to the reading: the empty text goes on to ReadTexts, fails to parse there and comes
  // out as default values with the plain road.
  if (!ok) engine::log("Track data: no track.json in ", folder.string());
  std::map<std::string, std::string> themes;
  for (const std::string& name : ThemeNames(trackJson)) {
    bool read = false;
    std::string text = ReadFile(folder / name, read);
    if (read) themes[name] = std::move(text);
  }
  return ReadTexts(trackJson, themes);
}
