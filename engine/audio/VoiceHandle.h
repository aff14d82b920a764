#pragma once

#include <cstdint>

namespace engine {

// Names one started sound; a handle outlives its sound and then simply
// reports it as no longer playing.
struct VoiceHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: no sound
  bool valid() const { return generation != 0; }
};

}  // namespace engine
