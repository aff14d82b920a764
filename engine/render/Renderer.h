#pragma once
// Draws plain-struct scenes through a backend: one frame is beginFrame,
// any number of views, the overlay filled meanwhile, endFrame. The scene
// glue (SceneRenderer) feeds it from components; benches and tests may
// feed it directly.
#include <memory>
#include <span>

#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/ParticleDraw.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class RenderBackend;
struct ViewPass;

class Renderer {
 public:
  explicit Renderer(RenderBackend& backend);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void beginFrame(glm::ivec2 screenSize);
  // Draws one camera's view into its target or the screen, returning what
  // it submitted (for statistics).
  const ViewPass& drawView(const CameraView& camera, std::span<const DrawItem> items,
                           std::span<const ParticleDraw> particles = {},
                           const RenderSettings& settings = RenderSettings::global());
  OverlayBatch& overlay() { return overlay_; }
  void endFrame();

  RenderBackend& backend() { return backend_; }
  glm::ivec2 screenSize() const { return screen_; }

 private:
  RenderBackend& backend_;
  glm::ivec2 screen_{0};
  OverlayBatch overlay_;
  std::unique_ptr<ViewPass> last_;
};

}  // namespace engine
