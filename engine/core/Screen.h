#pragma once
// The size of the screen in pixels. The window's resize events set it (through
// the input queue) and tests set it directly; cameras and the interface read
// it, so the renderer needs no input module to know what it draws into.
#include <glm/vec2.hpp>

namespace engine {

class Screen {
 public:
  static glm::ivec2 size();
  static void setSize(glm::ivec2 pixels);
};

}  // namespace engine
