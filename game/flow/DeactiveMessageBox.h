#pragma once
// Sits on a dialog beside its animator: the opening clip plays the dialog
// sound through it, and the closing clip hides the dialog at its end, so a
// closed dialog no longer catches pointers.
#include "engine/core/Component.h"

class DeactiveMessageBox : public engine::Component {
 public:
  void DeactiveBox();
  void PlayAudioShow();

  const engine::MethodTable* methods() const override;
};
