/*
 * Keeps the interactable, pressed and highlighted flags and repaints the graphic through applyTint
 * when they change. Switching off the control or disabling the component drops a press in progress
 * but keeps the highlight.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::setInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pressed_ = false;
  applyTint();
}

void Selectable::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  applyTint();
}

void Selectable::pointerDown(const PointerEvent&) {
  if (!interactable_) return;
  pressed_ = true;
  applyTint();
}

void Selectable::pointerUp(const PointerEvent&, bool) {
  pressed_ = false;
  applyTint();
}

void Selectable::enabled() { applyTint(); }

void Selectable::disabled() {
  pressed_ = false;
  applyTint();
}

Graphic* Selectable::graphic() const {
  if (Graphic* target = targetGraphic.get()) return target;
  return gameObject().getComponent<Graphic>();
}

void Selectable::applyTint() {
  Graphic* target = graphic();
  if (!target) return;
  // Disabled wins over pressed, and pressed over highlighted. The colours are read here, so a
  // changed one shows only at the next call.
  if (!interactable_)
    target->setTint(disabledColor);
  else
    target->setTint(pressed_ ? pressedColor : highlighted_ ? highlightedColor : normalColor);
}

}  // namespace engine
