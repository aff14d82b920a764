#pragma once

#include "engine/audio/AudioClip.h"

// The two music loops: the run's theme and the faster bonus-road theme.
// Each is eight bars that loop without a seam.
class MusicTracks {
 public:
  static engine::AudioClipPtr run();
  static engine::AudioClipPtr bonusRoad();
};
