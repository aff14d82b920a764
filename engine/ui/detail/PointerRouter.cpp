/*
 * Follows each pointer from press to release and turns its events into handler calls. A press
 * finds its press and drag targets once, from the hit object upwards, and keeps them in a map by
 * pointer id; moves, holds and the release go to those stored targets wherever the pointer is.
 * After the frame's events, holdAll reports the presses still down. Targets are held as references
 * and checked before use, because a callback may disable or destroy a widget.
 */
#include "engine/ui/detail/PointerRouter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

#include <glm/geometric.hpp>

namespace engine {

PointerHandler* PointerRouter::handler(const Ref<Component>& ref) {
  Component* component = ref.get();
  if (!component || !component->isActiveAndEnabled()) return nullptr;
  return dynamic_cast<PointerHandler*>(component);
}

// The nearest component on the hit object or its ancestors that takes the gesture.
Component* PointerRouter::findHandler(Graphic* hit, bool forDrag) {
  if (!hit) return nullptr;
  for (const Transform* node = &hit->transform(); node; node = node->parent())
    for (const auto& component : node->gameObject().components()) {
      auto* candidate = dynamic_cast<PointerHandler*>(component.get());
      if (!candidate || !component->isActiveAndEnabled()) continue;
      // The two gestures are searched separately, so a button inside a scrolling list can take the
      // press while the list takes the drag.
      if (forDrag ? candidate->acceptsDrag() : candidate->acceptsPress()) return component.get();
    }
  return nullptr;
}

PointerEvent PointerRouter::eventFor(const Press& press, int pointerId, glm::vec2 position) const {
  return {pointerId, position, press.pressPosition, position - press.lastPosition};
}

void PointerRouter::route(const std::vector<InputEvent>& events, const std::vector<UiDrawEntry>& entries) {
  for (const InputEvent& e : events) {
    switch (e.type) {
      case InputEvent::Type::PointerDown: down(e, entries); break;
      case InputEvent::Type::PointerMove: move(e); break;
      case InputEvent::Type::PointerUp: up(e, entries); break;
      case InputEvent::Type::FocusLost: cancelAll(); break;
      default: break;
    }
  }
  holdAll();
}

void PointerRouter::down(const InputEvent& e, const std::vector<UiDrawEntry>& entries) {
  if (presses_.count(e.pointerId)) cancel(e.pointerId);  // its release was lost
  float canvasScale = 1;
  Graphic* hit = UiTree::hit(entries, e.position, &canvasScale);
  Press press;
  press.pressTarget = findHandler(hit, false);
  press.dragTarget = findHandler(hit, true);
  press.pressPosition = press.lastPosition = e.position;
  // Event positions are in screen pixels, so the threshold is scaled to match: 10 units on a
  // canvas at scale 2 are 20 pixels.
  press.threshold = dragThreshold * canvasScale;
  press.frame = Time::frameCount();
  // Stored before any callback, so isPressed already answers true inside pointerDown.
  Press& stored = presses_[e.pointerId] = press;
  const PointerEvent event = eventFor(stored, e.pointerId, e.position);
  if (PointerHandler* target = handler(stored.pressTarget)) target->pointerDown(event);
  if (PointerHandler* dragger = handler(stored.dragTarget)) {
    dragger->dragMayStart(event);
    if (dragger->dragsOnPress()) startDrag(stored, event);
  }
}

void PointerRouter::startDrag(Press& press, const PointerEvent& event) {
  press.dragging = true;
  // When another widget takes over the drag, the pressed one gets a cancelled pointerUp and is
  // forgotten, so neither holds nor a click follow. A widget that is both targets keeps its press.
  if (press.pressTarget.get() != press.dragTarget.get()) {
    if (PointerHandler* target = handler(press.pressTarget)) target->pointerUp(event, true);
    press.pressTarget.reset();
  }
  if (PointerHandler* dragger = handler(press.dragTarget)) dragger->beginDrag(event);
}

void PointerRouter::move(const InputEvent& e) {
  auto found = presses_.find(e.pointerId);
  if (found == presses_.end()) return;
  Press& press = found->second;
  const PointerEvent event = eventFor(press, e.pointerId, e.position);
  // The move that crosses the threshold only begins the drag; drag calls start with the next move.
  // The distance is taken from the press point, so slow movement adds up.
  if (!press.dragging && handler(press.dragTarget) && glm::distance(e.position, press.pressPosition) >= press.threshold)
    startDrag(press, event);
  else if (press.dragging)
    if (PointerHandler* dragger = handler(press.dragTarget)) dragger->drag(event);
  // Updated after the event is built, because eventFor takes the movement since the previous
  // position.
  press.lastPosition = e.position;
}

void PointerRouter::up(const InputEvent& e, const std::vector<UiDrawEntry>& entries) {
  auto found = presses_.find(e.pointerId);
  if (found == presses_.end()) return;
  // Copied and erased before the callbacks, so they see the pointer as released and may reset the
  // router without invalidating this press.
  const Press press = found->second;
  presses_.erase(found);
  const PointerEvent event = eventFor(press, e.pointerId, e.position);
  // A last drag at the release point delivers any movement since the previous move before endDrag
  // closes the gesture.
  if (press.dragging)
    if (PointerHandler* dragger = handler(press.dragTarget)) dragger->drag(event);
  if (PointerHandler* target = handler(press.pressTarget)) {
    target->pointerUp(event, false);
    // A click needs the release over the widget that took the press.
    if (findHandler(UiTree::hit(entries, e.position), false) == press.pressTarget.get()) target->pointerClick(event);
  }
  if (press.dragging)
    if (PointerHandler* dragger = handler(press.dragTarget)) dragger->endDrag(event);
}

// Ends a press without a click: the press target gets pointerUp marked as cancelled, and a running
// drag is ended at the last known position.
void PointerRouter::cancel(int pointerId) {
  auto found = presses_.find(pointerId);
  if (found == presses_.end()) return;
  const Press press = found->second;
  presses_.erase(found);
  const PointerEvent event = eventFor(press, pointerId, press.lastPosition);
  if (PointerHandler* target = handler(press.pressTarget)) target->pointerUp(event, true);
  if (press.dragging)
    if (PointerHandler* dragger = handler(press.dragTarget)) dragger->endDrag(event);
}

void PointerRouter::cancelAll() {
  // The ids are gathered first because cancel erases from the map, which would break a loop over
  // it.
  std::vector<int> ids;
  for (const auto& entry : presses_) ids.push_back(entry.first);
  for (int id : ids) cancel(id);
}

void PointerRouter::holdAll() {
  const std::uint64_t now = Time::frameCount();
  for (auto& [id, press] : presses_) {
    // A press made this frame has just had its pointerDown, so holding starts on the next frame.
    if (press.frame == now) continue;
    if (PointerHandler* target = handler(press.pressTarget))
      target->pointerHeld(eventFor(press, id, press.lastPosition));
  }
}

}  // namespace engine
