#pragma once

#include <glm/vec2.hpp>

namespace engine {

// A pointer as the interface sees it; positions are screen pixels, bottom-left origin.
struct PointerEvent {
  int pointerId = 0;
  glm::vec2 position{0};
  glm::vec2 pressPosition{0};
  glm::vec2 delta{0};  // since the previous event of this pointer
};

}  // namespace engine
