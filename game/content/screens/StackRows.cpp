/*
 * Stacks rows from the top edge down, recomputing every position on each pass, so shown, hidden or
 * removed rows need no bookkeeping.
 */
#include "game/content/screens/StackRows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void StackRows::lateFrame() {
  float y = 0;
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::GameObject& row = transform().child(i)->gameObject();
    if (!row.activeSelf() || row.isPendingDestroy()) continue;
    if (auto* rect = row.getComponent<engine::RectTransform>()) {
      rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
      rect->setAnchoredPosition({0, -y});
    }
    // Skipped rows leave no gap; three rows at 48 + 6 give y = 162, trailing spacing included.
    y += rowHeight + spacing;
  }
  if (fitHeight)
    if (auto* own = gameObject().getComponent<engine::RectTransform>()) own->sizeDelta.y = y;
}
