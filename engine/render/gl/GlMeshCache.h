#pragma once
// Private to the GL backend: meshes on the GPU, uploaded on first use and
// again when their version moves, dropped when unused for a while.
#include <cstdint>
#include <unordered_map>

#include "engine/render/gl/GlApi.h"

namespace engine {
class Mesh;
}

namespace engine::gl {

struct GpuMesh {
  GLuint vao = 0, vertices = 0, indices = 0;
  GLsizei indexCount = 0;
  std::uint64_t version = 0;
  std::uint64_t lastUsed = 0;
};

class GlMeshCache {
 public:
  explicit GlMeshCache(const Api& api) : api_(api) {}
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // The mesh's vertex array, with instance attributes 4..7 reading
  // model matrices from `instanceBuffer`.
  const GpuMesh& get(const Mesh& mesh, GLuint instanceBuffer, std::uint64_t frame);
  void dropUnused(std::uint64_t frame, std::uint64_t keepFrames);

 private:
  void upload(GpuMesh& gpu, const Mesh& mesh, GLuint instanceBuffer);
  void release(GpuMesh& gpu);

  const Api& api_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace engine::gl
