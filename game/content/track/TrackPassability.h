#pragma once
// The check that no content can make an unwinnable track: for every theme,
// walking its positions round and round with every alternative segment and
// every outcome of every roll, there is always a lane the hero can be in,
// reached by running, jumping, rolling and changing lane at the top speed.
// It also reports layout faults (coins inside obstacles, moving obstacles
// sweeping out of their segment) and codes without a segment.
#include <string>
#include <vector>

#include "game/content/track/TrackData.h"

class TrackPassability {
 public:
  explicit TrackPassability(const TrackData& track) : track_(track) {}
  // One line per problem; empty when all is well.
  std::vector<std::string> Check() const;

 private:
  void CheckTheme(const ThemeData& theme, std::vector<std::string>& problems) const;
  const SegmentData* Find(const std::string& code) const;
  std::vector<const SegmentData*> Options(const SegmentData& own) const;

  const TrackData& track_;
};
