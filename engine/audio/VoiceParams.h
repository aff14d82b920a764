#pragma once

namespace engine {

// How one sound is played: what a player hands the mixer with each start.
struct VoiceParams {
  float volume = 1.0f;
  float pitch = 1.0f;  // playback rate: 2 is an octave up and twice as fast
  bool loop = false;
};

}  // namespace engine
