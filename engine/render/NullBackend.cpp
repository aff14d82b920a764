/*
 * Records frames instead of drawing them. Views and the overlay collect in the current frame,
 * endFrame makes it the last one, and the counts and readTarget look at that last frame, so they
 * show nothing of a frame still in progress.
 */
#include "engine/render/NullBackend.h"

#include "engine/render/RenderTarget.h"

namespace engine {
namespace {

Picture filled(glm::ivec2 size, Color c) {
  Picture p(size.x, size.y);
  const glm::u8vec4 b = OverlayBatch::toBytes(c);
  // Red goes in the top byte and alpha in the lowest: bytes 255, 128, 0, 255 become 0xFF8000FF.
  const std::uint32_t rgba = std::uint32_t(b.r) << 24 | std::uint32_t(b.g) << 16 | std::uint32_t(b.b) << 8 | b.a;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) p.setPixel(x, y, rgba);
  return p;
}

}  // namespace

void NullBackend::beginFrame(glm::ivec2 screenSize) {
  size_ = screenSize;
  // Drops whatever was recorded since the last endFrame.
  current_ = RecordedFrame{};
  current_.size = screenSize;
}

void NullBackend::drawView(const ViewPass& pass) { current_.views.push_back(pass); }

void NullBackend::drawOverlay(const OverlayBatch& overlay) { current_.overlay = overlay; }

void NullBackend::endFrame() {
  last_ = std::move(current_);
  current_ = RecordedFrame{};
  ++frames_;
}

Picture NullBackend::readScreen() { return Picture(size_.x, size_.y); }

// Nothing is drawn, so a target reads as its camera's clear colour.
Picture NullBackend::readTarget(const RenderTarget& target) {
  for (const ViewPass& v : last_.views)
    if (v.camera.target.get() == &target) return filled(target.size(), v.camera.background);
  return Picture(target.size().x, target.size().y);
}

std::size_t NullBackend::drawnCount(const Mesh* mesh) const {
  std::size_t n = 0;
  // Instances add up over all views: three copies seen by two cameras count as six.
  for (const ViewPass& v : last_.views) {
    for (const DrawBatch& b : v.opaque) n += b.mesh == mesh ? b.instances.size() : 0;
    for (const DrawBatch& b : v.blended) n += b.mesh == mesh ? b.instances.size() : 0;
  }
  return n;
}

std::size_t NullBackend::drawnCountWithMaterial(const Material* material) const {
  std::size_t n = 0;
  for (const ViewPass& v : last_.views) {
    for (const DrawBatch& b : v.opaque) n += b.material == material ? b.instances.size() : 0;
    for (const DrawBatch& b : v.blended) n += b.material == material ? b.instances.size() : 0;
  }
  return n;
}

}  // namespace engine
