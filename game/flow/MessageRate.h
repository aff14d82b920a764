#pragma once
// The rate offer: following it opens the store page and is remembered.
#include "game/flow/SmallDialog.h"

class MessageRate : public SmallDialog {
 public:
  void StartShowMessage();
  void ButtonRateClick();
  const engine::MethodTable* methods() const override;
};
