#pragma once
// Reads one theme file's segments: their record and the objects placed on
// them, each fault logged with the file and the segment's code.
#include <string>

#include "game/content/track/TrackData.h"
#include "game/content/track/TrackJson.h"

class SegmentDataReader {
 public:
  SegmentDataReader(const TrackData& track, std::string file) : track_(track), file_(std::move(file)) {}
  // A segment without a code comes back with an empty code (and a log line).
  SegmentData Read(const TrackJson& node);

 private:
  bool ReadObject(const TrackJson& node, const TrackJson& segment, PlacedObject& out, int depth);
  bool ReadKind(const TrackJson& j, PlacedObject& out);

  const TrackData& track_;
  std::string file_;
};
