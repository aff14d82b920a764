#include "engine/render/GlBackend.h"

#include <string>

#include "engine/render/RenderLog.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ViewPass.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlOverlayPass.h"
#include "engine/render/gl/GlScenePass.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {

struct GlBackend::Impl {
  gl::Api api;
  std::unique_ptr<gl::GlMeshCache> meshes;
  std::unique_ptr<gl::GlTextureCache> textures;
  std::unique_ptr<gl::GlScenePass> scene;
  std::unique_ptr<gl::GlOverlayPass> overlay;
  glm::ivec2 screen{1};
  std::uint64_t frame = 0;
  std::string description;

  Picture read(glm::ivec2 size) {
    Picture picture(size.x, size.y);
    api.PixelStorei(GL_PACK_ALIGNMENT, 1);
    api.ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    return picture.flippedVertically();  // GL reads bottom row first
  }
};

std::unique_ptr<GlBackend> GlBackend::create(ProcLoader loader) {
  auto impl = std::make_unique<Impl>();
  if (!impl->api.load(loader)) return nullptr;
  auto text = [&](GLenum name) {
    const GLubyte* s = impl->api.GetString(name);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  impl->description = text(GL_VERSION) + " / " + text(GL_RENDERER);
  impl->meshes = std::make_unique<gl::GlMeshCache>(impl->api);
  impl->textures = std::make_unique<gl::GlTextureCache>(impl->api);
  impl->scene = std::make_unique<gl::GlScenePass>(impl->api, *impl->meshes, *impl->textures);
  impl->overlay = std::make_unique<gl::GlOverlayPass>(impl->api, *impl->textures);
  if (!impl->scene->valid() || !impl->overlay->valid()) {
    detail::renderLog("GL backend unusable on " + impl->description);
    return nullptr;
  }
  return std::unique_ptr<GlBackend>(new GlBackend(std::move(impl)));
}

GlBackend::GlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlBackend::~GlBackend() = default;

const char* GlBackend::description() const { return impl_->description.c_str(); }
glm::ivec2 GlBackend::screenSize() const { return impl_->screen; }
void GlBackend::setDrawableSize(glm::ivec2 size) { impl_->screen = glm::max(size, glm::ivec2(1)); }

void GlBackend::beginFrame(glm::ivec2 screenSize) {
  impl_->screen = glm::max(screenSize, glm::ivec2(1));
  ++impl_->frame;
}

void GlBackend::drawView(const ViewPass& pass) {
  gl::Api& api = impl_->api;
  GLuint fbo = 0;
  glm::ivec2 size = impl_->screen;
  if (pass.camera.target) {
    fbo = impl_->textures->framebuffer(*pass.camera.target, impl_->frame);
    if (fbo) size = pass.camera.target->size();
  }
  api.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  api.Viewport(0, 0, size.x, size.y);
  api.DepthMask(GL_TRUE);
  api.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  GLbitfield clear = 0;
  const CameraView& cam = pass.camera;
  if (cam.clear == ClearMode::Sky || cam.clear == ClearMode::SolidColor) {
    const Color c = cam.clear == ClearMode::Sky && pass.settings.fog.enabled ? pass.settings.fog.color
                                                                            : cam.background;
    api.ClearColor(c.r, c.g, c.b, 1.f);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  if (cam.clear != ClearMode::Nothing) {
    api.ClearDepthf(1.f);
    clear |= GL_DEPTH_BUFFER_BIT;
  }
  if (clear) api.Clear(clear);
  impl_->scene->draw(pass, impl_->frame);
}

void GlBackend::drawOverlay(const OverlayBatch& overlay) {
  impl_->overlay->draw(overlay, impl_->screen, impl_->frame);
}

void GlBackend::endFrame() {
  impl_->api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  // A swap flushes the frame, but SDL's offscreen driver draws into a
  // pbuffer whose swap does nothing: without this the software renderer
  // keeps every frame's commands and buffers queued (about 1 MiB a frame).
  impl_->api.Flush();
  // Resources unused for ten seconds at 60 fps are let go.
  constexpr std::uint64_t kKeepFrames = 600;
  if (impl_->frame % 60 == 0) {
    impl_->meshes->dropUnused(impl_->frame, kKeepFrames);
    impl_->textures->dropUnused(impl_->frame, kKeepFrames);
  }
}

Picture GlBackend::readScreen() {
  impl_->api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  return impl_->read(impl_->screen);
}

Picture GlBackend::readTarget(const RenderTarget& target) {
  const GLuint fbo = impl_->textures->framebuffer(target, impl_->frame);
  if (!fbo) return Picture(target.size().x, target.size().y);
  impl_->api.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  Picture picture = impl_->read(target.size());
  impl_->api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  return picture;
}

}  // namespace engine
