#pragma once
// Live particles of one system, drawn as camera-facing quads in one call.
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <glm/vec3.hpp>
#include <span>

namespace engine {

class Material;

struct ParticleInstance {
  glm::vec3 position{0.f};  // world space
  float size = 1.f;         // edge length in world units
  glm::u8vec4 color{255};
  float rotation = 0.f;  // radians about the view axis
};

struct ParticleDraw {
  const Material* material = nullptr;
  std::span<const ParticleInstance> particles;
  int layer = 0;
};

}  // namespace engine
