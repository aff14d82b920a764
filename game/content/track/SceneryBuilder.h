#pragma once
// What lines a segment: its road surface with the tram rails, the kerbs,
// and the theme's scenery variant on both sides (a street of buildings, a
// square, a bridge over water, a quay, a container yard, a market, a
// viaduct in the clouds). Only looks: the colliders are the segment's own.
#include "game/content/track/SceneryParts.h"
#include "game/content/track/SegmentData.h"
#include "game/content/track/ThemeData.h"

class SceneryBuilder {
 public:
  static void Build(const SegmentData& segment, const ThemeData& theme, SceneryParts& parts);
};
