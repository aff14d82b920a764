/*
 * Draws the 2D overlay over the default framebuffer with one vertex buffer, refilled on each draw,
 * and one index buffer that only grows. The constructor records the vertex layout in a vertex
 * array; draw uploads the batch's vertices, makes sure enough quads are indexed, then issues a
 * draw per command with that command's scissor and texture. Commands run in the order given, which
 * decides what covers what, as there is no depth test.
 */
#include "engine/render/gl/GlOverlayPass.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/render/OverlayBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine::gl {

GlOverlayPass::GlOverlayPass(const Api& api, GlTextureCache& textures)
    : api_(api), textures_(textures), program_(api, overlayShader(), "", "overlay") {
  api_.GenVertexArrays(1, &vao_);
  api_.GenBuffers(1, &vertices_);
  api_.GenBuffers(1, &indices_);
  api_.BindVertexArray(vao_);
  api_.BindBuffer(GL_ARRAY_BUFFER, vertices_);
  const GLsizei stride = sizeof(OverlayVertex);
  auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  api_.EnableVertexAttribArray(0);
  api_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(OverlayVertex, position)));
  api_.EnableVertexAttribArray(1);
  api_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(OverlayVertex, uv)));
  api_.EnableVertexAttribArray(2);
  api_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(OverlayVertex, color)));
  // The vertex array remembers this binding, so binding vao_ later brings the index buffer with
  // it.
  api_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  api_.BindVertexArray(0);
}

GlOverlayPass::~GlOverlayPass() {
  api_.DeleteVertexArrays(1, &vao_);
  api_.DeleteBuffers(1, &vertices_);
  api_.DeleteBuffers(1, &indices_);
}

// Needs vao_ bound, because the upload goes to the index buffer of the bound vertex array. The
// pattern is the same for every batch, so it is rebuilt only to grow: the first quad makes room
// for 256, and a 257th for 768.
void GlOverlayPass::ensureIndices(std::size_t quads) {
  if (quads <= indexedQuads_) return;
  indexedQuads_ = std::max(quads, indexedQuads_ * 2 + 256);
  std::vector<std::uint32_t> idx;
  idx.reserve(indexedQuads_ * 6);
  for (std::uint32_t q = 0; q < indexedQuads_; ++q) {
    const std::uint32_t b = q * 4;
    // Two triangles share the diagonal b to b + 2; quad 1 gives 4, 5, 6 and 4, 6, 7.
    idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  api_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)), idx.data(),
                  GL_STATIC_DRAW);
}

void GlOverlayPass::draw(const OverlayBatch& overlay, glm::ivec2 screen, std::uint64_t frame) {
  if (overlay.empty() || !program_.valid()) return;
  api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  api_.Viewport(0, 0, screen.x, screen.y);
  api_.Disable(GL_DEPTH_TEST);
  api_.Disable(GL_CULL_FACE);
  api_.Enable(GL_BLEND);
  api_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  api_.Uniform2f(program_.uniform("u_screen"), float(screen.x), float(screen.y));
  api_.Uniform1i(program_.uniform("u_texture"), 0);
  api_.BindVertexArray(vao_);
  api_.BindBuffer(GL_ARRAY_BUFFER, vertices_);
  api_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.vertices().size() * sizeof(OverlayVertex)),
                  overlay.vertices().data(), GL_STREAM_DRAW);
  ensureIndices(overlay.quadCount());
  for (const OverlayCommand& cmd : overlay.commands()) {
    if (cmd.scissored) {
      // Rounded outwards so that partly covered pixels stay in: x from 10.3 to 20.2 becomes 10
      // with width 11. GL counts scissor y from the bottom of the framebuffer.
      const int x = static_cast<int>(std::floor(cmd.scissor.min.x));
      const int y = static_cast<int>(std::floor(cmd.scissor.min.y));
      api_.Enable(GL_SCISSOR_TEST);
      api_.Scissor(x, y, static_cast<int>(std::ceil(cmd.scissor.max.x)) - x,
                   static_cast<int>(std::ceil(cmd.scissor.max.y)) - y);
    } else {
      api_.Disable(GL_SCISSOR_TEST);
    }
    int mode = 0;
    if (cmd.texture) {
      textures_.bind(*cmd.texture, frame);
      // The shader's mode is 0 without a texture, 2 for a single-channel one and 1 for the other
      // formats.
      mode = cmd.texture->format() == TextureFormat::R8 ? 2 : 1;
      api_.Uniform1f(program_.uniform("u_flipV"), cmd.texture->gpuOnly() ? 1.f : 0.f);
    }
    api_.Uniform1i(program_.uniform("u_mode"), mode);
    // The last argument is a byte offset into the index buffer: firstQuad 3 starts at 3 * 6 * 4 =
    // 72.
    api_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.quadCount * 6), GL_UNSIGNED_INT,
                      reinterpret_cast<const void*>(std::size_t(cmd.firstQuad) * 6 * sizeof(std::uint32_t)));
  }
  // A scissor left on would also clip later clears and draws.
  api_.Disable(GL_SCISSOR_TEST);
  api_.Disable(GL_BLEND);
  api_.BindVertexArray(0);
}

}  // namespace engine::gl
