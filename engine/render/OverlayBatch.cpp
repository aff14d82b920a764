/*
 * Collects quads into one vertex array and groups neighbouring ones into commands, each naming a
 * run of quads by first index and count. Rectangles are turned into four corners and take the same
 * path as free quads, where the top of the scissor stack decides both whether a quad is kept and
 * whether the last command can grow.
 */
#include "engine/render/OverlayBatch.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/render/RenderLog.h"

namespace engine {

glm::u8vec4 OverlayBatch::toBytes(Color c) {
  // Clamping first keeps the cast in range; the added half rounds to nearest, so 0.5 becomes 128.
  auto b = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void OverlayBatch::addQuad(const std::array<OverlayVertex, 4>& corners, const Texture* texture) {
  const bool scissored = !scissors_.empty();
  const ScreenRect scissor = scissored ? scissors_.back() : ScreenRect{};
  if (scissored && (scissor.max.x <= scissor.min.x || scissor.max.y <= scissor.min.y)) return;
  const bool extends = !commands_.empty() && commands_.back().texture == texture &&
                       commands_.back().scissored == scissored && commands_.back().scissor == scissor;
  // The quad count is read before the vertices go in, so it is this quad's own index.
  if (!extends) commands_.push_back({texture, scissored, scissor, static_cast<std::uint32_t>(quadCount()), 0});
  ++commands_.back().quadCount;
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void OverlayBatch::addRect(ScreenRect rect, Color color, const Texture* texture, ScreenRect uv) {
  const glm::u8vec4 c = toBytes(color);
  // Bottom corners take uv.max.y because v runs down the stored picture while y runs up the
  // screen.
  addQuad({OverlayVertex{{rect.min.x, rect.min.y}, {uv.min.x, uv.max.y}, c},
           OverlayVertex{{rect.max.x, rect.min.y}, {uv.max.x, uv.max.y}, c},
           OverlayVertex{{rect.max.x, rect.max.y}, {uv.max.x, uv.min.y}, c},
           OverlayVertex{{rect.min.x, rect.max.y}, {uv.min.x, uv.min.y}, c}},
          texture);
}

void OverlayBatch::pushScissor(ScreenRect rect) {
  // Disjoint rectangles leave max below min, which addQuad drops as empty.
  if (!scissors_.empty()) {
    rect.min = glm::max(rect.min, scissors_.back().min);
    rect.max = glm::min(rect.max, scissors_.back().max);
  }
  scissors_.push_back(rect);
}

void OverlayBatch::popScissor() {
  if (scissors_.empty()) {
    detail::renderLog("overlay: popScissor without a pushScissor; ignored");
    return;
  }
  scissors_.pop_back();
}

void OverlayBatch::clear() {
  vertices_.clear();
  commands_.clear();
  scissors_.clear();
}

}  // namespace engine
