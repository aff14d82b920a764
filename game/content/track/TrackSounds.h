#pragma once
// Sounds the track makes itself: the bell of a tram bearing down.
#include "engine/audio/AudioClip.h"

class TrackSounds {
 public:
  // Two strokes of a tram bell, made once.
  static const engine::AudioClipPtr& TramBell();
};
