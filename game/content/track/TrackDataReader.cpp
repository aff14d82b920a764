#include "game/content/track/TrackDataReader.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "game/content/track/TrackJson.h"

using nlohmann::json;

namespace {

bool ParseText(const std::string& text, const std::string& file, json& out) {
  try {
    out = json::parse(text);
    return true;
  } catch (const json::parse_error& e) {
    engine::log("Track data: ", file, " is not valid JSON (", e.what(), ")");
    return false;
  }
}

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
  k.model = j.String("model", name);
  k.pass = ParsePass(j);
  k.size = j.Vec3("size", k.size);
  k.bottom = j.Float("bottom", 0);
  if (std::string t = j.String("typeBarrier", "normal"); !TrackJson::ParseTypeBarrier(t, k.typeBarrier))
    j.Complain("unknown \"typeBarrier\" \"" + t + "\"; taken as \"normal\"");
  if (std::string t = j.String("typeFalling", "front"); !TrackJson::ParseTypeFalling(t, k.typeFalling))
    j.Complain("unknown \"typeFalling\" \"" + t + "\"; taken as \"front\"");
  k.supportSkis = j.Bool("supportSkis", false);
  k.speedMove = j.Float("speedMove", 0);
  k.horn = j.Bool("horn", false);
  k.farMoreHide = j.Float("farMoreHide", 0);
  return k;
}

class SegmentReader {
 public:
  SegmentReader(const TrackData& track, std::string file) : track_(track), file_(std::move(file)) {}

  SegmentData Read(const json& node) {
    SegmentData s;
    TrackJson j(node, file_);
    s.code = j.String("code", "");
    TrackJson here(node, file_ + ": " + (s.code.empty() ? std::string("a segment") : s.code));
    if (s.code.empty()) here.Complain("a segment without \"code\" is skipped");
    s.length = here.Float("length", 40);
    if (s.length < 5) {
      here.Complain("\"length\" below 5; using 40");
      s.length = 40;
    }
    s.supportMenu = here.Bool("supportMenu", true);
    s.alternatives = here.Strings("alternatives");
    s.percentRan = std::clamp(here.Int("percentRan", 0), 0, 100);
    s.scenery = here.String("scenery", "street");
    if (here.Has("objects") && node["objects"].is_array()) {
      for (const json& o : node["objects"]) {
        PlacedObject placed;
        if (ReadObject(o, here, placed)) s.objects.push_back(std::move(placed));
      }
    }
    return s;
  }

 private:
  bool ReadObject(const json& node, const TrackJson& segment, PlacedObject& out) {
    TrackJson j(node, segment.Where());
    if (!node.is_object()) {
      j.Complain("an object that is not a JSON object is skipped");
      return false;
    }
    if (!ReadKind(j, out)) return false;
    out.lane = j.Int("lane", 0);
    if (out.lane < -1 || out.lane > 1) {
      j.Complain("lane " + std::to_string(out.lane) + " is not -1, 0 or 1; put in lane 0");
      out.lane = 0;
    }
    out.z = j.Float("z", out.z);
    out.percent = std::clamp(j.Int("percent", 100), 0, 100);
    out.count = std::max(1, j.Int("count", out.type == PlacedType::coins ? 6 : 1));
    out.spacing = j.Float("spacing", 2.5f);
    out.height = j.Float("height", 1);
    out.peak = j.Float("peak", 0);
    out.length = j.Float("length", out.length);
    if (j.Has("other")) {
      auto other = std::make_shared<PlacedObject>();
      if (ReadObject(node["other"], segment, *other)) out.other = other;
    }
    return true;
  }

  bool ReadKind(const TrackJson& j, PlacedObject& out) {
    if (j.Has("barrier")) {
      out.type = PlacedType::barrier;
      out.kind = j.String("barrier", "");
      if (track_.Barrier(out.kind)) return true;
      j.Complain("unknown barrier \"" + out.kind + "\" is skipped");
      return false;
    }
    if (j.Has("coins")) {
      out.type = PlacedType::coins;
      out.kind = j.String("coins", "line");
      if (out.kind == "line" || out.kind == "arc" || out.kind == "roof") return true;
      j.Complain("unknown coin shape \"" + out.kind + "\"; taken as \"line\"");
      out.kind = "line";
      return true;
    }
    if (j.Has("item")) {
      out.type = PlacedType::item;
      out.kind = j.String("item", "");
      TypeItems type;
      if (TrackJson::ParseItem(out.kind, type)) return true;
      j.Complain("unknown item \"" + out.kind + "\" is skipped");
      return false;
    }
    if (j.Has("tunnel")) {
      out.type = PlacedType::tunnel;
      out.z = j.Float("tunnel", 0);
      out.length = 30;
      return true;
    }
    if (j.Has("gate")) {
      out.type = PlacedType::gate;
      out.kind = "nextGate";
      out.z = j.Float("gate", 0);
      return true;
    }
    if (j.Has("sink")) {
      out.type = PlacedType::sink;
      out.z = j.Float("sink", 0);
      out.length = 5;
      return true;
    }
    j.Complain("an object without \"barrier\", \"coins\", \"item\", \"tunnel\", \"gate\" or \"sink\" is skipped");
    return false;
  }

  const TrackData& track_;
  std::string file_;
};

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
  l.buildingMin = j.Float("buildingMin", l.buildingMin);
  l.buildingMax = std::max(l.buildingMin, j.Float("buildingMax", l.buildingMax));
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

bool ReadTheme(const std::string& file, const std::string& text, const TrackData& track, ThemeData& out) {
  json node;
  if (!ParseText(text, file, node)) return false;
  TrackJson j(node, file);
  if (!node.is_object()) {
    j.Complain("is not a JSON object; the theme is left out");
    return false;
  }
  out.name = j.String("name", file);
  out.bonus = j.Bool("bonus", false);
  if (j.Has("look")) out.look = ReadLook(TrackJson(node["look"], file + ": look"));
  SegmentReader segments(track, file);
  if (j.Has("segments") && node["segments"].is_array())
    for (const json& s : node["segments"]) {
      SegmentData seg = segments.Read(s);
      if (!seg.code.empty()) out.segments.push_back(std::move(seg));
    }
  out.sequence = j.Strings("sequence");
  if (out.sequence.empty()) {
    j.Complain("no \"sequence\"; the theme is left out");
    return false;
  }
  return true;
}

void ReadValues(const TrackJson& j, TrackValues& v) {
  v.numEditSpeed = j.Float("numEditSpeed", v.numEditSpeed);
  v.pointBySpeed = j.Float("pointBySpeed", v.pointBySpeed);
  v.timeChangeSpeed = j.Float("timeChangeSpeed", v.timeChangeSpeed);
  v.stepSpeedMove = j.Float("stepSpeedMove", v.stepSpeedMove);
  v.destanShowMore = j.Float("destanShowMore", v.destanShowMore);
  v.maxShowTerrainFront = std::max(1, j.Int("maxShowTerrainFront", v.maxShowTerrainFront));
  v.maxShowTerrainBack = std::max(1, j.Int("maxShowTerrainBack", v.maxShowTerrainBack));
}

void ReadHighItems(const TrackJson& j, HighItemsValues& h) {
  h.heighItems = j.Float("heighItems", h.heighItems);
  h.farMaxItems = j.Float("farMaxItems", h.farMaxItems);
  h.percentItems = std::clamp(j.Int("percentItems", h.percentItems), 0, 100);
  h.coins = std::clamp(j.Int("coins", h.coins), 1, 200);
  h.magnetRadius = j.Float("magnetRadius", h.magnetRadius);
  h.sweepRadius = j.Float("sweepRadius", h.sweepRadius);
  h.pullSpeed = j.Float("pullSpeed", h.pullSpeed);
}

void ReadHero(const TrackJson& j, HeroReach& h) {
  h.laneChangeDistance = j.Float("laneChangeDistance", h.laneChangeDistance);
  h.jumpOntoHeight = j.Float("jumpOntoHeight", h.jumpOntoHeight);
  h.jumpClearHeight = j.Float("jumpClearHeight", h.jumpClearHeight);
  h.rollClearance = j.Float("rollClearance", h.rollClearance);
  h.jumpLength = j.Float("jumpLength", h.jumpLength);
  h.rangeRunObj = j.Float("rangeRunObj", h.rangeRunObj);
}

std::string ReadFile(const std::filesystem::path& path, bool& ok) {
  std::ifstream in(path);
  ok = static_cast<bool>(in);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ThemeNames(const std::string& trackJson) {
  json node;
  if (!ParseText(trackJson, "track.json", node) || !node.is_object()) return {};
  return TrackJson(node, "track.json").Strings("themes");
}

}  // namespace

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
  json node;
  if (ParseText(trackJson, "track.json", node) && node.is_object()) {
    TrackJson j(node, "track.json");
    if (j.Has("values")) ReadValues(TrackJson(node["values"], "track.json: values"), track.values);
    if (j.Has("hero")) ReadHero(TrackJson(node["hero"], "track.json: hero"), track.hero);
    if (j.Has("highItems")) ReadHighItems(TrackJson(node["highItems"], "track.json: highItems"), track.highItems);
    if (j.Has("barriers") && node["barriers"].is_object())
      for (const auto& [name, b] : node["barriers"].items())
        track.barriers[name] = ReadBarrier(name, TrackJson(b, "track.json: barrier " + name));
    for (const std::string& name : j.Strings("themes")) {
      auto it = themeJsonByName.find(name);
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
  if (!ordinary) {
    engine::log("Track data: no ordinary theme could be read; running a plain road");
    track.themes.insert(track.themes.begin(), PlainTheme());
  }
  return track;
}

TrackData TrackDataReader::ReadFolder(const std::filesystem::path& folder) {
  bool ok = false;
  const std::string trackJson = ReadFile(folder / "track.json", ok);
  if (!ok) engine::log("Track data: no track.json in ", folder.string());
  std::map<std::string, std::string> themes;
  for (const std::string& name : ThemeNames(trackJson)) {
    bool read = false;
    std::string text = ReadFile(folder / name, read);
    if (read) themes[name] = std::move(text);
  }
  return ReadTexts(trackJson, themes);
}
