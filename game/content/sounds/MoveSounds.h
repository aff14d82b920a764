/*
 * Static factories with no shared state; each call synthesises its clip anew, so they can run in
 * any order.
 */
#pragma once

#include "engine/audio/AudioClip.h"

// Sounds of the hero's moves and flights.
class MoveSounds {
 public:
  static engine::AudioClipPtr swipeMove();
  static engine::AudioClipPtr swipeUp();
  static engine::AudioClipPtr swipeDown();
  static engine::AudioClipPtr upSkis();
  static engine::AudioClipPtr rocket();
  static engine::AudioClipPtr cable();
  static engine::AudioClipPtr trampoline();
};
