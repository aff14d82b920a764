/*
 * Owns the overlay's shader, vertex array and buffers, and borrows the GL table and texture cache,
 * which must both outlive it.
 */
#pragma once
// Private to the GL backend: draws the 2D overlay, one call per command.
#include <glm/vec2.hpp>

#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {
class OverlayBatch;
}

namespace engine::gl {

class GlTextureCache;

class GlOverlayPass {
 public:
  GlOverlayPass(const Api& api, GlTextureCache& textures);
  ~GlOverlayPass();
  GlOverlayPass(const GlOverlayPass&) = delete;
  GlOverlayPass& operator=(const GlOverlayPass&) = delete;

  // False when the shader failed to build; draw then returns without touching GL state.
  bool valid() const { return program_.valid(); }
  void draw(const OverlayBatch& overlay, glm::ivec2 screen, std::uint64_t frame);

 private:
  void ensureIndices(std::size_t quads);

  const Api& api_;
  GlTextureCache& textures_;
  GlProgram program_;
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
  // Quads the index buffer covers now; ensureIndices is what raises it.
  std::size_t indexedQuads_ = 0;
};

}  // namespace engine::gl
