#pragma once

#include "engine/audio/AudioClip.h"

// The chaser's pea whistle: at the start of a run, close behind, far away.
class WhistleSounds {
 public:
  static engine::AudioClipPtr start();
  static engine::AudioClipPtr near();
  static engine::AudioClipPtr far();
};
