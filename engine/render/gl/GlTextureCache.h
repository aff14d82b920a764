#pragma once
// Private to the GL backend: textures and render targets on the GPU, keyed
// by texture id (never reused), uploaded again when their version moves.
#include <cstdint>
#include <glm/vec2.hpp>
#include <unordered_map>

#include "engine/render/gl/GlApi.h"

namespace engine {
class Texture;
class RenderTarget;
}  // namespace engine

namespace engine::gl {

class GlTextureCache {
 public:
  explicit GlTextureCache(const Api& api) : api_(api) {}
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // Binds the texture to unit 0.
  void bind(const Texture& texture, std::uint64_t frame);
  // The framebuffer drawing into the target, 0 when it cannot be made.
  GLuint framebuffer(const RenderTarget& target, std::uint64_t frame);
  void dropUnused(std::uint64_t frame, std::uint64_t keepFrames);

 private:
  struct Entry {
    GLuint texture = 0, framebuffer = 0, depth = 0;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
    glm::ivec2 size{0};
  };
  Entry& entry(const Texture& texture, std::uint64_t frame);
  void upload(Entry& e, const Texture& texture);
  void release(Entry& e);

  const Api& api_;
  std::unordered_map<std::uint32_t, Entry> entries_;
};

}  // namespace engine::gl
