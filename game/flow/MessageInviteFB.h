#pragma once
// The invite offer; it only closes.
#include "game/flow/SmallDialog.h"

class MessageInviteFB : public SmallDialog {
 public:
  void StartShowMessage();
  void ButtonInviteClick() { ButtonCloseClick(); }
  const engine::MethodTable* methods() const override;
};
