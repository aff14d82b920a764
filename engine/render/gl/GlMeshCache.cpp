/*
 * Gives each mesh a vertex array and two buffers on the GPU and hands them out by the mesh's
 * address. get uploads when the entry is new or its version differs and stamps it with the frame;
 * dropUnused later frees entries by that stamp. The GL context must be current for each of these
 * calls and for the destructor.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <cstddef>

#include "engine/render/Mesh.h"

namespace engine::gl {

GlMeshCache::~GlMeshCache() {
  for (auto& [mesh, gpu] : meshes_) release(gpu);
}

// The reference points into the map: it survives later insertions, but not a dropUnused that
// erases this entry. On a cache hit instanceBuffer is not looked at.
const GpuMesh& GlMeshCache::get(const Mesh& mesh, GLuint instanceBuffer, std::uint64_t frame) {
  GpuMesh& gpu = meshes_[&mesh];
  // A new mesh at a freed one's address has another version, so the
  // pointer key never shows stale geometry.
  if (gpu.vao == 0 || gpu.version != mesh.version()) upload(gpu, mesh, instanceBuffer);
  gpu.lastUsed = frame;
  return gpu;
}

void GlMeshCache::upload(GpuMesh& gpu, const Mesh& mesh, GLuint instanceBuffer) {
  if (gpu.vao == 0) {
    api_.GenVertexArrays(1, &gpu.vao);
    api_.GenBuffers(1, &gpu.vertices);
    api_.GenBuffers(1, &gpu.indices);
  }
  // The vertex array must be bound first, as it records the attribute pointers and the index
  // buffer binding that follow. A repeated upload keeps the same GL names and replaces only their
  // contents.
  api_.BindVertexArray(gpu.vao);
  api_.BindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  api_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                  mesh.vertices().data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(Vertex);
  auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  api_.EnableVertexAttribArray(0);
  api_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
  api_.EnableVertexAttribArray(1);
  api_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, normal)));
  api_.EnableVertexAttribArray(2);
  api_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
  api_.EnableVertexAttribArray(3);
  // Colour bytes are normalised, so 255 reaches the shader as 1.0.
  api_.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
  api_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // A mat4 attribute takes four slots, one per column of 16 bytes; divisor 1 moves on by one
  // 64-byte matrix per instance, not per vertex.
  for (GLuint i = 0; i < 4; ++i) {
    api_.EnableVertexAttribArray(4 + i);
    api_.VertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, 64, at(16 * i));
    api_.VertexAttribDivisor(4 + i, 1);
  }
  api_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  api_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                  mesh.indices().data(), GL_STATIC_DRAW);
  api_.BindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh.indices().size());
  gpu.version = mesh.version();
}

void GlMeshCache::dropUnused(std::uint64_t frame, std::uint64_t keepFrames) {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // With keepFrames 60, a mesh last used in frame 100 stays through frame 160 and goes in 161.
    // The subtraction is unsigned, so frame must not be lower than a stored lastUsed.
    if (frame - it->second.lastUsed > keepFrames) {
      release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlMeshCache::release(GpuMesh& gpu) {
  api_.DeleteVertexArrays(1, &gpu.vao);
  api_.DeleteBuffers(1, &gpu.vertices);
  api_.DeleteBuffers(1, &gpu.indices);
  gpu = {};
}

}  // namespace engine::gl
