#pragma once
// The OpenGL ES 3.0 backend. It needs a current context and a function
// that looks up GL entry points (SDL_GL_GetProcAddress); Window makes both.
#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

class GlBackend : public RenderBackend {
 public:
  using ProcLoader = void* (*)(const char*);
  // Null (with a log line) when the context lacks an entry point or a
  // shader does not build.
  static std::unique_ptr<GlBackend> create(ProcLoader loader);
  ~GlBackend() override;

  void beginFrame(glm::ivec2 screenSize) override;
  void drawView(const ViewPass& pass) override;
  void drawOverlay(const OverlayBatch& overlay) override;
  void endFrame() override;
  glm::ivec2 screenSize() const override;
  void setSceneScale(float scale) override;
  Picture readScreen() override;
  Picture readTarget(const RenderTarget& target) override;

  const char* description() const;  // GL version and renderer
  // The window's drawable size, which screenSize() reports until a frame
  // says otherwise.
  void setDrawableSize(glm::ivec2 size);

 private:
  struct Impl;
  explicit GlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
