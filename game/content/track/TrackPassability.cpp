/*
 * Follows sets of open lanes through each theme's sequence and collects a line of text for each
 * place where no lane is left. CheckTheme first builds a LaneStrip for each variant of each
 * segment that can stand at a position, then feeds the lane sets that reach a position through its
 * strips and hands the results to the next. The sets only grow, and the walk ends when a whole lap
 * adds none.
 */
#include "game/content/track/TrackPassability.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "game/content/track/LaneStrip.h"

namespace {

struct Turnout {
  const SegmentData* segment;
  std::size_t variant;
  std::unique_ptr<LaneStrip> strip;
};

// Bit 0 is lane -1, bit 1 lane 0 and bit 2 lane 1, so 0b101 prints as {-1,1}.
std::string LanesText(LaneStrip::Lanes lanes) {
  std::ostringstream out;
  out << '{';
  bool first = true;
  for (int l = 0; l < 3; ++l)
    if ((lanes >> l) & 1u) {
      out << (first ? "" : ",") << l - 1;
      first = false;
    }
  out << '}';
  return out.str();
}

template <class... A>
std::string Line(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

}  // namespace

const SegmentData* TrackPassability::Find(const std::string& code) const {
  for (const ThemeData& t : track_.themes)
    for (const SegmentData& s : t.segments)
      if (s.code == code) return &s;
  return nullptr;
}

// The segment itself comes first. Alternatives count only when percentRan is above zero, and an
// alternative code that no theme defines is passed over without a report.
std::vector<const SegmentData*> TrackPassability::Options(const SegmentData& own) const {
  std::vector<const SegmentData*> out{&own};
  if (own.percentRan <= 0) return out;
  for (const std::string& code : own.alternatives)
    if (const SegmentData* alt = Find(code)) out.push_back(alt);
  return out;
}

std::vector<std::string> TrackPassability::Check() const {
  std::vector<std::string> problems;
  for (const ThemeData& theme : track_.themes) CheckTheme(theme, problems);
  return problems;
}

void TrackPassability::CheckTheme(const ThemeData& theme, std::vector<std::string>& problems) const {
  const std::string name = theme.name;
  // Every way each position can turn out.
  std::vector<std::vector<Turnout>> positions;
  std::set<std::string> faulted;
  for (const std::string& code : theme.sequence) {
    std::vector<Turnout> turnouts;
    const SegmentData* own = Find(code);
    if (!own) {
      problems.push_back(Line(name, ": code ", code, " has no segment"));
      // An empty entry keeps the indexes of `positions` in step with the sequence.
      positions.push_back({});
      continue;
    }
    for (const SegmentData* option : Options(*own)) {
      const auto variants = SegmentVariants::Of(*option);
      for (std::size_t v = 0; v < variants.size(); ++v) {
        auto strip = std::make_unique<LaneStrip>(track_, *option, variants[v]);
        for (const std::string& fault : strip->Faults())
          if (faulted.insert(option->code + fault).second)
            problems.push_back(Line(name, ": ", option->code, ": ", fault));
        turnouts.push_back({option, v, std::move(strip)});
      }
    }
    positions.push_back(std::move(turnouts));
  }
  if (positions.empty()) return;
  // Sets of lanes the hero may hold at the start of each position, carried
  // round the theme until nothing new turns up.
  std::vector<std::set<LaneStrip::Lanes>> at(positions.size());
  at[0].insert(0b111);
  std::set<std::string> reported;
  // A position can hold at most seven different non-empty lane sets, so growth is bounded; 16 laps
  // is the upper limit either way.
  for (std::size_t lap = 0; lap < 16; ++lap) {
    bool grew = false;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      std::set<LaneStrip::Lanes> next;
      for (LaneStrip::Lanes start : at[i])
        for (const Turnout& t : positions[i]) {
          const LaneStrip::Lanes end = t.strip->Transfer(start);
          if (end != 0) {
            next.insert(end);
            continue;
          }
          // The key leaves out the position, so a segment that fails the same way at several
          // places is reported once, at the first one reached.
          const std::string key = Line(t.segment->code, "#", t.variant, LanesText(start));
          if (!reported.insert(key).second) continue;
          const int dead = t.strip->DeadEnd(start);
          problems.push_back(Line(name, ": position ", i, " (", t.segment->code, ", outcome ", t.variant,
                                  ") entered in lanes ", LanesText(start), " has no way through at z ",
                                  t.strip->SliceZ(std::max(dead, 0))));
        }
      // With no segment to test, the lanes pass through unchanged and the positions after it are
      // still checked.
      if (positions[i].empty()) next = at[i];
      // The last position feeds the first: of three positions, index 2 leads to index 0.
      const std::size_t j = (i + 1) % positions.size();
      for (LaneStrip::Lanes s : next) grew |= at[j].insert(s).second;
    }
    if (!grew) break;
  }
}
