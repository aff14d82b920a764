/*
 * Runs a frame through OpenGL ES: beginFrame sets the size and advances the frame number, drawView
 * clears and draws each view, drawOverlay goes on top, and endFrame flushes and ages the caches.
 * Below full scene scale, views without a target of their own gather in an off-screen buffer,
 * which is stretched onto the screen once, before the overlay or at the end of the frame. The
 * passes share one set of mesh and texture caches, and the frame number tells those caches when
 * something was last used. The calls need the GL context to be current.
 */
#include "engine/render/GlBackend.h"

#include <algorithm>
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
  // Declared first so that it is destroyed last: members go in reverse order, so the passes go
  // before the caches they were built from, and the function table outlives them all.
  gl::Api api;
  std::unique_ptr<gl::GlMeshCache> meshes;
  std::unique_ptr<gl::GlTextureCache> textures;
  std::unique_ptr<gl::GlScenePass> scene;
  std::unique_ptr<gl::GlOverlayPass> overlay;
  glm::ivec2 screen{1};
  std::uint64_t frame = 0;
  std::string description;

  // The screen's views at a lower resolution: drawn here, stretched over
  // the screen before the overlay (or at the end of the frame).
  float sceneScale = 1.f;
  // Zero means no object, which is what releaseSceneBuffer tests before deleting.
  GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
  glm::ivec2 sceneSize{0};
  bool sceneDrawn = false;  // this frame's views are in the buffer, not yet on the screen

  // Adding 0.5 rounds to the nearest pixel, as the conversion to integers truncates: 1365 x 768 at
  // 0.5 gives 683 x 384. The floor of 1 keeps a tiny window from asking for an empty buffer.
  glm::ivec2 scaledSize() const { return glm::max(glm::ivec2(glm::vec2(screen) * sceneScale + 0.5f), glm::ivec2(1)); }

  // The buffer for the views at `size`, made or remade; 0 when GL refuses it.
  GLuint sceneBuffer(glm::ivec2 size) {
    // The same size is the usual case from frame to frame, so the buffer is rebuilt just when the
    // window or the scale changes.
    if (sceneFbo && size == sceneSize) return sceneFbo;
    releaseSceneBuffer();
    api.GenFramebuffers(1, &sceneFbo);
    api.GenRenderbuffers(1, &sceneColor);
    api.GenRenderbuffers(1, &sceneDepth);
    api.BindRenderbuffer(GL_RENDERBUFFER, sceneColor);
    api.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    api.BindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    api.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    api.BindRenderbuffer(GL_RENDERBUFFER, 0);
    api.BindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    api.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor);
    api.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    // Completeness can be judged only once both attachments are in place.
    if (api.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      detail::renderLog("scene scale: no buffer of " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                        "; the scene is drawn at full size");
      releaseSceneBuffer();
      // Going back to full scale makes drawView skip this path from the next view on, so a refused
      // buffer is not tried and logged again until setSceneScale lowers the scale once more.
      sceneScale = 1.f;
      return 0;
    }
    sceneSize = size;
    detail::renderLog("scene drawn at " + std::to_string(size.x) + " x " + std::to_string(size.y) + " of " +
                      std::to_string(screen.x) + " x " + std::to_string(screen.y));
    return sceneFbo;
  }

  void releaseSceneBuffer() {
    if (sceneFbo) api.DeleteFramebuffers(1, &sceneFbo);
    if (sceneColor) api.DeleteRenderbuffers(1, &sceneColor);
    if (sceneDepth) api.DeleteRenderbuffers(1, &sceneDepth);
    // Clearing the names and the size makes a second call harmless and stops sceneBuffer from
    // handing out a deleted buffer.
    sceneFbo = sceneColor = sceneDepth = 0;
    sceneSize = glm::ivec2(0);
  }

  // The views drawn at the lower resolution go onto the screen, smoothed.
  void showScene() {
    // Both drawOverlay and endFrame call this; the flag lets the first one copy and turns the
    // second into a no-op, which would otherwise paint the scene over the overlay.
    if (!sceneDrawn) return;
    sceneDrawn = false;
    api.BindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo);
    api.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied: GL allows linear filtering for colour but rejects it for a blit that
    // includes depth.
    api.BlitFramebuffer(0, 0, sceneSize.x, sceneSize.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  // Reads whatever framebuffer is bound, so callers bind theirs first and pass its size.
  Picture read(glm::ivec2 size) {
    Picture picture(size.x, size.y);
    api.PixelStorei(GL_PACK_ALIGNMENT, 1);
    api.ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    return picture.flippedVertically();  // GL reads bottom row first
  }
};

// The entry points must load before anything else, since the caches and passes are built on them.
// Any early return frees what was made so far through the unique_ptr.
std::unique_ptr<GlBackend> GlBackend::create(ProcLoader loader) {
  auto impl = std::make_unique<Impl>();
  if (!impl->api.load(loader)) return nullptr;
  auto text = [&](GLenum name) {
    // GetString may return null, which std::string must not be built from.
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
// The scene buffer is a set of plain GL names that no member destructor frees, so it is released
// here while the function table still exists.
GlBackend::~GlBackend() { impl_->releaseSceneBuffer(); }

const char* GlBackend::description() const { return impl_->description.c_str(); }
glm::ivec2 GlBackend::screenSize() const { return impl_->screen; }
void GlBackend::setDrawableSize(glm::ivec2 size) { impl_->screen = glm::max(size, glm::ivec2(1)); }
// A scale of 1 turns the off-screen path off; 0.3 is raised to 0.5.
void GlBackend::setSceneScale(float scale) { impl_->sceneScale = std::clamp(scale, 0.5f, 1.f); }

void GlBackend::beginFrame(glm::ivec2 screenSize) {
  // A minimised window can report 0 x 0; at least one pixel keeps the viewport and the scaled size
  // valid.
  impl_->screen = glm::max(screenSize, glm::ivec2(1));
  ++impl_->frame;
}

void GlBackend::drawView(const ViewPass& pass) {
  gl::Api& api = impl_->api;
  GLuint fbo = 0;
  glm::ivec2 size = impl_->screen;
  // A view with its own target keeps that target's size; the scene scale applies just to views
  // meant for the screen.
  if (pass.camera.target) {
    fbo = impl_->textures->framebuffer(*pass.camera.target, impl_->frame);
    if (fbo) size = pass.camera.target->size();
  } else if (impl_->sceneScale < 1.f) {
    const glm::ivec2 scaled = impl_->scaledSize();
    if (const GLuint buffer = impl_->sceneBuffer(scaled)) {
      fbo = buffer;
      size = scaled;
      // Set only when the buffer exists; otherwise the view goes straight to framebuffer 0 and
      // there is nothing to stretch later.
      impl_->sceneDrawn = true;
    }
  }
  api.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  api.Viewport(0, 0, size.x, size.y);
  // glClear obeys the write masks, so a mask left off by earlier drawing would leave old depth or
  // colour behind.
  api.DepthMask(GL_TRUE);
  api.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  GLbitfield clear = 0;
  const CameraView& cam = pass.camera;
  if (cam.clear == ClearMode::Sky || cam.clear == ClearMode::SolidColor) {
    // With fog on, a sky view clears to the fog colour instead of the camera's background;
    // SolidColor uses the background either way.
    const Color c = cam.clear == ClearMode::Sky && pass.settings.fog.enabled ? pass.settings.fog.color : cam.background;
    api.ClearColor(c.r, c.g, c.b, 1.f);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  // Modes other than Nothing reset depth, so a view that keeps the colour already there can still
  // draw over it without being hidden by earlier depth.
  if (cam.clear != ClearMode::Nothing) {
    api.ClearDepthf(1.f);
    clear |= GL_DEPTH_BUFFER_BIT;
  }
  if (clear) api.Clear(clear);
  impl_->scene->draw(pass, impl_->frame);
}

void GlBackend::drawOverlay(const OverlayBatch& overlay) {
  // The scene has to reach the screen first, or the later stretch would cover the overlay, which
  // is drawn at full resolution.
  impl_->showScene();
  impl_->overlay->draw(overlay, impl_->screen, impl_->frame);
}

void GlBackend::endFrame() {
  impl_->showScene();
  impl_->api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  // A swap flushes the frame, but SDL's offscreen driver draws into a
  // pbuffer whose swap does nothing: without this the software renderer
  // keeps every frame's commands and buffers queued (about 1 MiB a frame).
  impl_->api.Flush();
  // Resources unused for ten seconds at 60 fps are let go.
  constexpr std::uint64_t kKeepFrames = 600;
  // The sweep runs on frames 60, 120, 180 and so on, which spares the other frames a walk through
  // the caches.
  if (impl_->frame % 60 == 0) {
    impl_->meshes->dropUnused(impl_->frame, kKeepFrames);
    impl_->textures->dropUnused(impl_->frame, kKeepFrames);
  }
}

Picture GlBackend::readScreen() {
  // Views drawn at a lower scale show up here only after drawOverlay or endFrame has stretched
  // them onto the screen.
  impl_->api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  return impl_->read(impl_->screen);
}

Picture GlBackend::readTarget(const RenderTarget& target) {
  const GLuint fbo = impl_->textures->framebuffer(target, impl_->frame);
  // Without a framebuffer the caller still gets a picture of the target's size.
  if (!fbo) return Picture(target.size().x, target.size().y);
  impl_->api.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  Picture picture = impl_->read(target.size());
  impl_->api.BindFramebuffer(GL_FRAMEBUFFER, 0);
  return picture;
}

}  // namespace engine
