#pragma once

#include "engine/audio/AudioClip.h"

// Sounds of crashes, breakage and recovery.
class HitSounds {
 public:
  static engine::AudioClipPtr collider();
  static engine::AudioClipPtr colliderDie();
  static engine::AudioClipPtr brokenGlass();
  static engine::AudioClipPtr reborn();
  static engine::AudioClipPtr skisCrash();
};
