/*
 * Enabling cancels a pending Hide before scheduling another, so an earlier countdown cannot cut a
 * later showing short.
 */
#include "game/content/track/HideAfter.h"

#include "engine/core/GameObject.h"

const engine::MethodTable* HideAfter::methods() const {
  static const auto table = engine::MethodTable::of<HideAfter>({{"Hide", &HideAfter::Hide}});
  return &table;
}

void HideAfter::enabled() {
  cancelCall("Hide");
  callLater("Hide", seconds);
}

void HideAfter::Hide() { gameObject().setActive(false); }
