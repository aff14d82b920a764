/*
 * Gives a dialog two handlers that can be called by name, one to hide it and one to play its
 * sound.
 */
#include "game/flow/DeactiveMessageBox.h"

#include "engine/core/GameObject.h"
#include "game/state/Modules.h"

const engine::MethodTable* DeactiveMessageBox::methods() const {
  static const auto table = engine::MethodTable::of<DeactiveMessageBox>({
      {"DeactiveBox", &DeactiveMessageBox::DeactiveBox},
      {"PlayAudioShow", &DeactiveMessageBox::PlayAudioShow},
  });
  return &table;
}

// The object is switched off, not destroyed, so the same dialog can be shown again.
void DeactiveMessageBox::DeactiveBox() { gameObject().setActive(false); }

void DeactiveMessageBox::PlayAudioShow() { Modules::PlayAudioClipFree(Modules::audioShowMessage, false); }
