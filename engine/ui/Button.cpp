/*
 * Turns pointer callbacks into button events; for press and release, Selectable handles the
 * pointer before listeners run.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::pointerDown(const PointerEvent& event) {
  Selectable::pointerDown(event);
  if (interactable()) onPointerDown.invoke();
}

void Button::pointerUp(const PointerEvent& event, bool cancelled) {
  // Read before the base call, which may clear the pressed state. A cancelled press still raises
  // onPointerUp.
  const bool wasPressed = isPressed();
  Selectable::pointerUp(event, cancelled);
  if (wasPressed) onPointerUp.invoke();
}

void Button::pointerClick(const PointerEvent&) {
  if (interactable() && isActiveAndEnabled()) onClick.invoke();
}

}  // namespace engine
