#pragma once

#include <cstdint>

#include "game/content/sounds/SynthEnvelope.h"
#include "game/content/sounds/SynthFilter.h"
#include "game/content/sounds/SynthOscillator.h"

// One synthesised event: an oscillator gliding between two pitches, shaped
// by an envelope and an optional sweeping filter. Every effect and every
// note of the music is a list of these.
struct SynthTone {
  SynthWave wave = SynthWave::Sine;
  float start = 0.0f;   // seconds into the buffer
  float length = 0.1f;  // held seconds; the release follows
  float fromHz = 440.0f;
  float toHz = 0.0f;   // 0: no glide
  float glide = 0.0f;  // seconds of the glide; 0: over the held time
  EnvelopeShape envelope;
  float gain = 0.5f;
  float vibratoHz = 0.0f;
  float vibratoSemitones = 0.0f;
  FilterKind filter = FilterKind::None;
  float cutoffFrom = 8000.0f;
  float cutoffTo = 0.0f;    // 0: fixed cutoff
  float cutoffTime = 0.0f;  // seconds of the sweep; 0: over the held time
  float resonance = 0.7f;
  float pulseWidth = 0.5f;
  float detuneCents = 0.0f;  // > 0 adds a second, detuned oscillator for width
  std::uint32_t seed = 1;
};
