/*
 * Keeps a registry of enabled canvases and works out how each one maps onto the screen. Enabling
 * adds a canvas, while disabling or destroying removes it, so the registry holds no dangling
 * pointers. The root list is filtered and sorted afresh on each request.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Ui.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {

namespace {

// Never destroyed: scene objects may outlive every other static at exit.
std::vector<Canvas*>& enabledCanvases() {
  static auto* list = new std::vector<Canvas*>();
  return *list;
}

}  // namespace

Canvas::~Canvas() { leaveRegistry(); }

void Canvas::enabled() {
  Ui::install();
  auto& list = enabledCanvases();
  // Checked first so that a repeated enable can't list a canvas twice.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Canvas::disabled() { leaveRegistry(); }

void Canvas::leaveRegistry() { std::erase(enabledCanvases(), this); }

float Canvas::scaleFor(glm::ivec2 screen) const {
  // Both the reference and the screen are held to at least 1, so a minimised window or a zero
  // reference gives no division by zero and no zero scale.
  const glm::vec2 reference = glm::max(referenceSize, glm::vec2(1));
  const float byWidth = static_cast<float>(std::max(screen.x, 1)) / reference.x;
  const float byHeight = static_cast<float>(std::max(screen.y, 1)) / reference.y;
  switch (scaleMode) {
    case CanvasScaleMode::MatchWidth: return byWidth;
    case CanvasScaleMode::MatchHeight: return byHeight;
    // A 1080 x 2400 screen with a 480 x 800 reference gives 2.25 by width and 3 by height. Fit
    // takes 2.25, and areaFor then returns about 480 x 1067 units.
    case CanvasScaleMode::Fit: return std::min(byWidth, byHeight);
  }
  return byWidth;
}

UiRect Canvas::areaFor(glm::ivec2 screen) const {
  return {{0, 0}, glm::vec2(std::max(screen.x, 1), std::max(screen.y, 1)) / scaleFor(screen)};
}

std::vector<Canvas*> Canvas::roots() {
  std::vector<Canvas*> out;
  for (Canvas* canvas : enabledCanvases()) {
    const Transform* parent = canvas->transform().parent();
    // The search starts at the parent so that the canvas doesn't find itself.
    if (parent && parent->gameObject().getComponentInParent<Canvas>()) continue;
    out.push_back(canvas);
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    // Equal sort orders fall back to the instance id, so the result doesn't depend on which canvas
    // was enabled first.
    return a->instanceId() < b->instanceId();
  });
  return out;
}

}  // namespace engine
