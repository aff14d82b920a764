/*
 * Walks the transform tree under each active root canvas, laying out rectangles on the way down
 * and flattening the enabled graphics into one draw list. Each node works on its own copy of the
 * parent's Frame, so a mask or transform reaches its descendants but not its siblings. Hit testing
 * runs over that finished list with the matrices and clips stored in it, so it answers for the
 * layout at collection time.
 */
#include "engine/ui/detail/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

ScreenRect boundsOnScreen(const UiRect& rect, const glm::mat3& toScreen) {
  // Under rotation any corner can be the extreme one, so all four are mapped; the box around a
  // rotated rectangle is larger than the rectangle itself.
  const glm::vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  ScreenRect box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (glm::vec2 c : corners) {
    const glm::vec3 p = toScreen * glm::vec3(c, 1);
    box.min = glm::min(box.min, glm::vec2(p));
    box.max = glm::max(box.max, glm::vec2(p));
  }
  return box;
}

ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) {
  ScreenRect r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  // Disjoint boxes collapse to an empty one instead of an inverted one: x ranges 0..10 and 20..30
  // first give 20..10, then 20..20.
  r.max = glm::max(r.max, r.min);
  return r;
}

// The square root of the area factor: a stretch of 2 by 8 gives 4, and mirroring does not make it
// negative.
float scaleOf(const glm::mat3& m) { return std::sqrt(std::abs(glm::determinant(glm::mat2(m)))); }

}  // namespace

std::vector<UiDrawEntry> UiTree::collect(glm::ivec2 screen) {
  std::vector<UiDrawEntry> out;
  for (Canvas* canvas : Canvas::roots())
    if (canvas->isActiveAndEnabled()) addCanvas(*canvas, screen, out);
  return out;
}

void UiTree::addCanvas(Canvas& canvas, glm::ivec2 screen, std::vector<UiDrawEntry>& out) {
  const float scale = canvas.scaleFor(screen);
  const Frame root{canvas.areaFor(screen),
                   glm::mat3(glm::vec3(scale, 0, 0), glm::vec3(0, scale, 0), glm::vec3(0, 0, 1)),
                   false,
                   {},
                   scale};
  Transform& node = canvas.transform();
  if (auto* rect = node.gameObject().getComponent<RectTransform>()) rect->setRoot(root.rect, root.toScreen);
  addGraphics(node, root, out);
  for (Transform* child : node.children()) walk(*child, root, out);
}

void UiTree::walk(Transform& node, const Frame& parent, std::vector<UiDrawEntry>& out) {
  GameObject& object = node.gameObject();
  if (!object.activeInHierarchy()) return;
  Frame frame = parent;
  if (auto* rect = object.getComponent<RectTransform>()) {
    rect->layoutIn(parent.rect, parent.toScreen);
    frame.rect = rect->rect();
    frame.toScreen = rect->localToScreen();
  } else {
    // Without a RectTransform the node passes its parent's rectangle on to its children and
    // changes only the matrix.
    frame.toScreen = parent.toScreen * planarMatrix(node);
  }
  // The mask's own graphic lies inside its rectangle anyway; leaving it
  // unclipped keeps it in the batch of what came before.
  addGraphics(node, frame, out);
  if (auto* mask = object.getComponent<RectMask>(); mask && mask->isEnabled()) {
    const ScreenRect bounds = boundsOnScreen(frame.rect, frame.toScreen);
    // A nested mask can only narrow the inherited clip, never widen it.
    frame.clip = frame.clipped ? intersect(frame.clip, bounds) : bounds;
    frame.clipped = true;
  }
  for (Transform* child : node.children()) walk(*child, frame, out);
}

void UiTree::addGraphics(Transform& node, const Frame& frame, std::vector<UiDrawEntry>& out) {
  for (Graphic* graphic : node.gameObject().getComponents<Graphic>())
    if (graphic->isEnabled())
      out.push_back(
          {graphic, frame.rect, frame.toScreen, scaleOf(frame.toScreen), frame.clipped, frame.clip, frame.canvasScale});
}

Graphic* UiTree::hit(const std::vector<UiDrawEntry>& entries, glm::vec2 screen, float* canvasScale) {
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const UiDrawEntry& e = *it;
    // These flags are read now, not at collection, so the listed graphics must still be alive.
    if (!e.graphic->raycastTarget || !e.graphic->isActiveAndEnabled()) continue;
    if (e.clipped &&
        !(screen.x >= e.clip.min.x && screen.x <= e.clip.max.x && screen.y >= e.clip.min.y && screen.y <= e.clip.max.y))
      continue;
    // The inverse below divides by this determinant; a uniform scale of 0.00003 gives 9e-10 and is
    // skipped.
    if (std::abs(glm::determinant(e.toScreen)) < 1e-9f) continue;  // scaled to nothing
    const glm::vec3 local = glm::inverse(e.toScreen) * glm::vec3(screen, 1);
    if (!e.rect.contains({local.x, local.y})) continue;
    if (canvasScale) *canvasScale = e.canvasScale;
    return e.graphic;
  }
  return nullptr;
}

}  // namespace engine
