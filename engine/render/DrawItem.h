#pragma once
// One mesh to draw: what the scene hands the renderer each frame.
#include <cstdint>
#include <glm/mat4x4.hpp>

namespace engine {

class Mesh;
class Material;

struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  glm::mat4 model{1.f};
  int layer = 0;
};

}  // namespace engine
