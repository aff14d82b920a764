/*
 * Turns a segment's JSON into a SegmentData, and the entries of its objects list into
 * PlacedObjects. Read labels the node for its log lines, then calls ReadObject per entry; that
 * asks ReadKind for the type and fills in the common fields, calling itself for a stand-by. A bad
 * object is dropped and the rest of the segment is kept.
 */
#include "game/content/track/SegmentDataReader.h"

#include <algorithm>

namespace {
// Along a segment, from its centre: the longest segment is 120.
constexpr TrackJson::Range kAlong{-120, 120};
constexpr TrackJson::Range kPercent{0, 100};
// A stand-by object may have its own; more is no level design but a loop.
constexpr int kMaxStandIns = 8;
}  // namespace

SegmentData SegmentDataReader::Read(const TrackJson& node) {
  SegmentData s;
  s.code = node.At(file_).String("code", "");
  // The code has to be read first, under the file's name alone, because it becomes part of the
  // label for later complaints.
  const TrackJson here = node.At(file_ + ": " + (s.code.empty() ? std::string("a segment") : s.code));
  if (s.code.empty()) here.Complain("a segment without \"code\" is skipped");
  s.length = here.Float("length", 40, {10, 120});
  s.supportMenu = here.Bool("supportMenu", true);
  s.alternatives = here.Strings("alternatives");
  s.percentRan = here.Int("percentRan", 0, kPercent);
  s.scenery = here.String("scenery", "street");
  for (const TrackJson& o : here.Items("objects")) {
    PlacedObject placed;
    if (ReadObject(o, here, placed, 0)) s.objects.push_back(std::move(placed));
  }
  return s;
}

bool SegmentDataReader::ReadObject(const TrackJson& node, const TrackJson& segment, PlacedObject& out, int depth) {
  const TrackJson j = node.At(segment.Where());
  if (!j.IsObject()) {
    j.Complain("an object that is not a JSON object is skipped");
    return false;
  }
  // Comes before the other fields because it sets the type, z and length they use as defaults. A
  // tunnel given as 12 gets z 12 and length 30, unless its own z or length says otherwise.
  if (!ReadKind(j, out)) return false;
  out.lane = j.Int("lane", 0, {-1, 1});
  out.z = j.Float("z", out.z, kAlong);
  out.percent = j.Int("percent", 100, kPercent);
  out.count = j.Int("count", out.type == PlacedType::coins ? 6 : 1, {1, 60});
  out.spacing = j.Float("spacing", 2.5f, {0.5, 20});
  out.height = j.Float("height", 1, {0, 40});
  out.peak = j.Float("peak", 0, {0, 20});
  out.length = j.Float("length", out.length, {1, 120});
  // Listed objects have depth 0, so a chain may hold the object and eight stand-bys.
  if (j.Has("other") && depth >= kMaxStandIns) {
    j.Complain("more than " + std::to_string(kMaxStandIns) +
               " stand-by objects inside each other; the rest are left out");
  } else if (j.Has("other")) {
    auto other = std::make_shared<PlacedObject>();
    // A stand-by that fails to read leaves other empty, and the object itself stays.
    if (ReadObject(j.Child("other", segment.Where()), segment, *other, depth + 1)) out.other = other;
  }
  return true;
}

// The first key found decides, in the order tested. An unknown barrier or item is refused, but an
// unknown coin shape falls back to a line.
bool SegmentDataReader::ReadKind(const TrackJson& j, PlacedObject& out) {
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
    out.z = j.Float("tunnel", 0, kAlong);
    out.length = 30;
    return true;
  }
  if (j.Has("gate")) {
    out.type = PlacedType::gate;
    out.kind = "nextGate";
    out.z = j.Float("gate", 0, kAlong);
    return true;
  }
  if (j.Has("sink")) {
    out.type = PlacedType::sink;
    out.z = j.Float("sink", 0, kAlong);
    out.length = 5;
    return true;
  }
  j.Complain("an object without \"barrier\", \"coins\", \"item\", \"tunnel\", \"gate\" or \"sink\" is skipped");
  return false;
}
