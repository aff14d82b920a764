#include "engine/render/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::ivec2 WindowFit::Largest(glm::ivec2 shape, glm::ivec2 area) {
  if (shape.x <= 0 || shape.y <= 0 || area.x <= 0 || area.y <= 0) return shape;
  const double scale = std::min(double(area.x) / shape.x, double(area.y) / shape.y);
  // Rounded down, so the fit never spills over by a pixel.
  return {std::max(1, int(std::floor(shape.x * scale + 1e-9))), std::max(1, int(std::floor(shape.y * scale + 1e-9)))};
}

}  // namespace engine
