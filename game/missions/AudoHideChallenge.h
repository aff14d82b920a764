#pragma once
// Hides the challenge word a while after it was shown; a new letter shows
// it again and the while starts over.
#include "engine/core/Component.h"

class AudoHideChallenge : public engine::Component {
 public:
  void ShowFor(float seconds);
  void Hide();
  const engine::MethodTable* methods() const override;
};
