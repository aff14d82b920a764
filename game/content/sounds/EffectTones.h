#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "game/content/sounds/SynthBuffer.h"
#include "game/content/sounds/SynthTone.h"

// The building blocks the sound effects share.
class EffectTones {
 public:
  // Effects peak here: loud and clear, with room left for the mix.
  static constexpr float kPeak = 0.8f;

  // A struck bell-like note: a sine with a quieter octave above it.
  static void chime(SynthBuffer& into, float start, float hz, float decay, float gain);
  // Air rushing past: band-passed noise sweeping between two centres.
  static SynthTone whoosh(float start, float length, float fromHz, float toHz, float gain);
  // A body hitting something: a falling sine.
  static SynthTone thud(float start, float fromHz, float toHz, float decay, float gain);
  // Normalises to the given peak and names the clip.
  static engine::AudioClipPtr finish(SynthBuffer& buffer, std::string name, float peak = kPeak);
};
