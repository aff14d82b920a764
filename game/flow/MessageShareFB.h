#pragma once
// The share offer; no sharing takes place in this game, so it only closes.
#include "game/flow/SmallDialog.h"

class MessageShareFB : public SmallDialog {
 public:
  void StartShowMessage();
  void ButtonShareClick() { ButtonCloseClick(); }
  const engine::MethodTable* methods() const override;
};
