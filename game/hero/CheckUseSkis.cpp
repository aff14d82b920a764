/*
 * Acts only when the wanted visibility differs from the current one; a missing bone or mesh leaves
 * everything unchanged.
 */
#include "game/hero/CheckUseSkis.h"

#include "engine/core/GameObject.h"

void CheckUseSkis::step() {
  engine::GameObject* bone = boneControllSkis.get();
  engine::GameObject* shown = meshShowSkis.get();
  if (!bone || !shown) return;
  const bool show = bone->transform().childCount() == 0 && Modules::totalSkis > 0;
  if (shown->activeSelf() != show) shown->setActive(show);
}
