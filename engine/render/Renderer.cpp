/*
 * Passes a frame to the backend step by step, turning each camera's items and particles into a
 * view pass first. The overlay is emptied when a frame begins and submitted after the views, when
 * it ends.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ViewBatcher.h"

namespace engine {

Renderer::Renderer(RenderBackend& backend) : backend_(backend) {}
Renderer::~Renderer() = default;

void Renderer::beginFrame(glm::ivec2 screenSize) {
  screen_ = screenSize;
  overlay_.clear();
  backend_.beginFrame(screenSize);
}

const ViewPass& Renderer::drawView(const CameraView& camera, std::span<const DrawItem> items,
                                   std::span<const ParticleDraw> particles, const RenderSettings& settings) {
  const glm::ivec2 size = camera.target ? camera.target->size() : screen_;
  // Kept in a member so the returned reference stays valid until the next drawView().
  last_ = std::make_unique<ViewPass>(ViewBatcher::build(camera, size, settings, items, particles));
  backend_.drawView(*last_);
  return *last_;
}

void Renderer::endFrame() {
  if (!overlay_.empty()) backend_.drawOverlay(overlay_);
  backend_.endFrame();
}

}  // namespace engine
