#pragma once

#include "game/content/sounds/SynthTone.h"

// The drum sounds both music loops share, as tones for MusicSequencer::hits.
class DrumKit {
 public:
  static SynthTone kick();
  static SynthTone kickClick();
  static SynthTone snareBody();
  static SynthTone snareNoise();
  static SynthTone clap();
  static SynthTone closedHat();
  static SynthTone openHat();
  static SynthTone crash();
};
