/*
 * Drives the panel's animator by triggers and books the panel's removal when it opens itself.
 */
#include "game/effects/RunEffectPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

const engine::MethodTable* RunEffectPanel::methods() const {
  static const auto table = engine::MethodTable::of<RunEffectPanel>({{"CallClose", &RunEffectPanel::CallClose}});
  return &table;
}

// An animator on the panel itself wins over one on a child.
engine::Animator* RunEffectPanel::PanelAnimator() const {
  if (auto* own = gameObject().getComponent<engine::Animator>()) return own;
  return gameObject().getComponentInChildren<engine::Animator>();
}

void RunEffectPanel::started() {
  // Without startOpen the panel neither opens nor books its removal.
  if (!startOpen) return;
  if (engine::Animator* animator = PanelAnimator()) animator->setTrigger("TriOpen");
  engine::Destroy(&gameObject(), timeRun);
}

void RunEffectPanel::CallClose() {
  // This only starts the closing animation; the removal time set in started does not change.
  if (engine::Animator* animator = PanelAnimator()) animator->setTrigger("TriClose");
}
