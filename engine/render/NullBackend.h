#pragma once
// A backend that draws nothing and remembers everything: each frame's
// views (camera, fog, bend, sky, every batch with its mesh, material and
// instance matrices) and its overlay. Tests and headless runs use it to ask
// what the player would see.
#include <string>
#include <vector>

#include "engine/render/OverlayBatch.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ViewPass.h"

namespace engine {

struct RecordedFrame {
  glm::ivec2 size{0};
  std::vector<ViewPass> views;
  OverlayBatch overlay;
};

class NullBackend : public RenderBackend {
 public:
  explicit NullBackend(glm::ivec2 screenSize = {480, 800}) : size_(screenSize) {}

  void beginFrame(glm::ivec2 screenSize) override;
  void drawView(const ViewPass& pass) override;
  void drawOverlay(const OverlayBatch& overlay) override;
  void endFrame() override;
  glm::ivec2 screenSize() const override { return size_; }
  Picture readScreen() override;
  Picture readTarget(const RenderTarget& target) override;

  // The last finished frame (empty before the first).
  const RecordedFrame& lastFrame() const { return last_; }
  std::size_t framesDrawn() const { return frames_; }
  // Instances drawn in the last frame, over all views.
  std::size_t drawnCount(const Mesh* mesh) const;
  std::size_t drawnCountWithMaterial(const Material* material) const;

 private:
  glm::ivec2 size_;
  RecordedFrame current_;
  RecordedFrame last_;
  std::size_t frames_ = 0;
};

}  // namespace engine
