#pragma once
// The two pools the loading screen fills and every scene keeps: the
// segments of every theme (built one per physics step by the pool itself)
// and the other track objects (the high coins and power-ups laid during a
// flight, and the effect bursts).
#include "game/content/track/TrackData.h"

namespace engine {
class GameObject;
}

class TrackPools {
 public:
  // Made once per process and kept across scene loads.
  static engine::GameObject* Terrains(const TrackData& track);
  static engine::GameObject* Others(const TrackData& track);
};
