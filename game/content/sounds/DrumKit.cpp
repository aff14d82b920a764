/*
 * Describes the drum voices as plain SynthTone values: pitched waves that fall for the drum
 * bodies, filtered noise for strokes and cymbals. Nothing is rendered here; MusicSequencer::hits
 * copies a tone for each struck step, adds the step's time to its start, scales its gain and
 * shifts its seed. Lengths stay as written, so drums do not stretch with the tempo.
 */
#include "game/content/sounds/DrumKit.h"

SynthTone DrumKit::kick() {
  return {.wave = SynthWave::Sine,
          .length = 0.12f,
          .fromHz = 150.0f,
          .toHz = 45.0f,
          .glide = 0.07f,
          .envelope = {0.001f, 0.16f, 0.0f, 0.05f},
          .gain = 0.95f};
}

// Layered on the same pattern as kick(): 4 ms of noise gives the edge that a low sine lacks.
SynthTone DrumKit::kickClick() {
  return {.wave = SynthWave::Noise,
          .length = 0.004f,
          .envelope = {0.0005f, 0.004f, 0.0f, 0.004f},
          .gain = 0.35f,
          .filter = FilterKind::LowPass,
          .cutoffFrom = 3500.0f};
}

SynthTone DrumKit::snareBody() {
  return {.wave = SynthWave::Triangle,
          .length = 0.05f,
          .fromHz = 230.0f,
          .toHz = 170.0f,
          .envelope = {0.001f, 0.05f, 0.0f, 0.03f},
          .gain = 0.4f};
}

SynthTone DrumKit::snareNoise() {
  // Struck on the same steps as clap(), so the two carry different seeds, 77 and 91.
  return {.wave = SynthWave::Noise,
          .length = 0.06f,
          .envelope = {0.001f, 0.07f, 0.0f, 0.06f},
          .gain = 0.5f,
          .filter = FilterKind::HighPass,
          .cutoffFrom = 1800.0f,
          .seed = 77};
}

SynthTone DrumKit::clap() {
  return {.wave = SynthWave::Noise,
          .length = 0.03f,
          .envelope = {0.002f, 0.09f, 0.0f, 0.07f},
          .gain = 0.6f,
          .filter = FilterKind::BandPass,
          .cutoffFrom = 1500.0f,
          .resonance = 1.4f,
          .seed = 91};
}

SynthTone DrumKit::closedHat() {
  return {.wave = SynthWave::Noise,
          .length = 0.008f,
          .envelope = {0.0005f, 0.022f, 0.0f, 0.02f},
          .gain = 0.22f,
          .filter = FilterKind::HighPass,
          .cutoffFrom = 7500.0f,
          .seed = 5};
}

SynthTone DrumKit::openHat() {
  return {.wave = SynthWave::Noise,
          .length = 0.05f,
          .envelope = {0.001f, 0.1f, 0.0f, 0.08f},
          .gain = 0.16f,
          .filter = FilterKind::HighPass,
          .cutoffFrom = 6500.0f,
          .seed = 9};
}

SynthTone DrumKit::crash() {
  return {.wave = SynthWave::Noise,
          .length = 0.1f,
          .envelope = {0.001f, 0.6f, 0.0f, 0.5f},
          .gain = 0.18f,
          .filter = FilterKind::HighPass,
          .cutoffFrom = 4500.0f,
          .seed = 13};
}
