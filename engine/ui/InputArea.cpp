/*
 * Follows one pointer from press to release and forwards its events to the overridable hooks.
 */
#include "engine/ui/InputArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void InputArea::created() {
  // Reuses an existing RectTransform, but stretches it either way.
  auto* rect = gameObject().getComponent<RectTransform>();
  if (!rect) rect = gameObject().addComponent<RectTransform>();
  rect->stretch();
}

void InputArea::pointerDown(const PointerEvent& event) {
  if (isPressed()) return;
  pointer_ = event.pointerId;
  pressed(event);
}

void InputArea::pointerHeld(const PointerEvent& event) {
  if (event.pointerId == pointer_) held(event);
}

void InputArea::pointerUp(const PointerEvent& event, bool) {
  if (event.pointerId != pointer_) return;
  // Cleared before the hook runs, so isPressed() is already false inside released(). A cancelled
  // press also ends here.
  pointer_ = -1;
  released(event);
}

}  // namespace engine
