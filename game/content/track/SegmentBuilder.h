#pragma once
// Builds one segment template from its level data: the segment record and
// its containers, the ground and side walls the hero runs between, the
// scenery, and every placed object.
#include "game/content/track/TrackData.h"

namespace engine {
class GameObject;
}

class SegmentBuilder {
 public:
  static engine::GameObject* Build(const TrackData& track, const ThemeData& theme, const SegmentData& segment);
};
