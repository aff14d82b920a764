#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// Every sound of the game, made in code at start-up (no audio files).
// Clips are named as the game-state record names them; the coin pick-up is
// "audioCoin".
class SoundBank {
 public:
  static const std::vector<std::string>& names();
  static std::map<std::string, engine::AudioClipPtr> build();
};
