/*
 * Creates GL textures on first use, refreshes them when their version differs, and hangs a
 * framebuffer and depth buffer on the same entry for render targets. Both bind and framebuffer go
 * through entry, which uploads if needed and stamps the frame; dropUnused later frees entries by
 * that stamp. The GL context must be current for these calls and for the destructor.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/render/RenderLog.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace engine::gl {

GlTextureCache::~GlTextureCache() {
  for (auto& [id, e] : entries_) release(e);
}

GlTextureCache::Entry& GlTextureCache::entry(const Texture& texture, std::uint64_t frame) {
  // An unknown id gets a zeroed entry here, and its texture name of 0 forces the first upload.
  Entry& e = entries_[texture.id()];
  if (e.texture == 0 || e.version != texture.version()) upload(e, texture);
  e.lastUsed = frame;
  return e;
}

void GlTextureCache::bind(const Texture& texture, std::uint64_t frame) {
  Entry& e = entry(texture, frame);
  api_.ActiveTexture(GL_TEXTURE0);
  api_.BindTexture(GL_TEXTURE_2D, e.texture);
}

void GlTextureCache::upload(Entry& e, const Texture& texture) {
  const bool fresh = e.texture == 0;
  if (fresh) api_.GenTextures(1, &e.texture);
  api_.ActiveTexture(GL_TEXTURE0);
  api_.BindTexture(GL_TEXTURE_2D, e.texture);
  // No mipmaps are made, so the minifying filter must be a plain one; GL's default expects mipmaps
  // and would leave the texture incomplete.
  const GLint filter = texture.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  const bool r8 = texture.format() == TextureFormat::R8;
  const GLenum format = r8 ? GL_RED : GL_RGBA;
  const GLint internal = r8 ? GL_R8 : GL_RGBA8;
  // Rows are tightly packed. With GL's default alignment of 4, an R8 row 5 pixels wide would be
  // read as 8 bytes.
  api_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const glm::ivec2 size{texture.width(), texture.height()};
  if (texture.gpuOnly()) {
    // Storage is allocated without data, and only when new or resized, so a mere version change
    // keeps what was drawn into it.
    if (fresh || e.size != size)
      api_.TexImage2D(GL_TEXTURE_2D, 0, internal, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, nullptr);
  } else if (fresh || e.size != size || texture.dirtyBottom() <= texture.dirtyTop()) {
    api_.TexImage2D(GL_TEXTURE_2D, 0, internal, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, texture.pixels().data());
  } else {
    // Only the rows that changed: a glyph atlas grows a line at a time.
    const int top = texture.dirtyTop(), rows = texture.dirtyBottom() - top;
    // Row 10 of an RGBA texture 256 wide starts at byte 10 * 256 * 4 = 10240.
    const std::size_t offset = static_cast<std::size_t>(top) * size.x * texture.bytesPerPixel();
    api_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size.x, rows, format, GL_UNSIGNED_BYTE,
                       texture.pixels().data() + offset);
  }
  texture.markUploaded();
  e.size = size;
  e.version = texture.version();
}

GLuint GlTextureCache::framebuffer(const RenderTarget& target, std::uint64_t frame) {
  Entry& e = entry(*target.texture(), frame);
  // This path does not bind the framebuffer, so callers must bind the result themselves.
  if (e.framebuffer) return e.framebuffer;
  api_.GenFramebuffers(1, &e.framebuffer);
  api_.GenRenderbuffers(1, &e.depth);
  api_.BindRenderbuffer(GL_RENDERBUFFER, e.depth);
  api_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, e.size.x, e.size.y);
  api_.BindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
  api_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.texture, 0);
  api_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, e.depth);
  if (api_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    detail::renderLog("render target " + target.name() + " is incomplete; drawing to the screen");
    api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    api_.DeleteFramebuffers(1, &e.framebuffer);
    e.framebuffer = 0;
  }
  return e.framebuffer;
}

void GlTextureCache::dropUnused(std::uint64_t frame, std::uint64_t keepFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With keepFrames 60, an entry last used in frame 100 survives frame 160 and goes in 161. The
    // subtraction is unsigned, so a frame number below lastUsed would wrap and drop the entry.
    if (frame - it->second.lastUsed > keepFrames) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlTextureCache::release(Entry& e) {
  if (e.framebuffer) api_.DeleteFramebuffers(1, &e.framebuffer);
  if (e.depth) api_.DeleteRenderbuffers(1, &e.depth);
  if (e.texture) api_.DeleteTextures(1, &e.texture);
  e = {};
}

}  // namespace engine::gl
