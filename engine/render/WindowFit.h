#pragma once
// The largest window of a given shape that fits an area of the display (its
// usable part, less the window's frame), so a tall portrait game never opens
// taller than a landscape screen.
#include <glm/vec2.hpp>

namespace engine {

class WindowFit {
 public:
  // `shape` gives the proportions; an empty area or shape returns `shape`.
  static glm::ivec2 Largest(glm::ivec2 shape, glm::ivec2 area);
};

}  // namespace engine
