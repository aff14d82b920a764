#pragma once
// The buy-keys dialog after the save-me offer: a rewarded video revives
// for free, cancelling ends the run. It waits as long as the player likes.
#include "engine/core/Component.h"

class MessageBuyKeys : public engine::Component {
 public:
  void StartShowMessage();
  void ButtonApply();
  void ButtonCancel();

  const engine::MethodTable* methods() const override;
};
