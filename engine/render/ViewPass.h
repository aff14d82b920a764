#pragma once
// A camera's view made ready for a backend: culled, sorted and grouped, so
// that each batch is one (instanced) draw call. The null backend keeps
// these, which is how tests see what the player would see.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/ParticleDraw.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Mesh;
class Material;

struct DrawBatch {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  bool mirrored = false;  // negative-scale instances wind the other way
  int layer = 0;          // of the first instance
  float nearest = 0.f;    // the least view depth any instance's bounds reach
  std::vector<glm::mat4> instances;
};

struct ParticleBatch {
  const Material* material = nullptr;
  std::vector<ParticleInstance> particles;
};

struct ViewPass {
  CameraView camera;
  glm::ivec2 size{0};  // pixels of the screen or target drawn into
  glm::mat4 view{1.f};
  glm::mat4 projection{1.f};
  RenderSettings settings;
  std::vector<DrawBatch> opaque;   // nearest first, one batch per material and mesh
  std::vector<DrawBatch> blended;  // far to near, one instance each
  std::vector<ParticleBatch> particles;
  std::size_t culled = 0;  // items dropped by layer or view

  std::size_t drawCount() const;      // draw calls this pass costs
  std::size_t instanceCount() const;  // meshes it draws
};

}  // namespace engine
