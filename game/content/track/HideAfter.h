#pragma once
// Hides its object a while after it is shown: how the in-run banners leave
// the screen once their moment has passed.
#include "engine/core/Component.h"

class HideAfter : public engine::Component {
 public:
  float seconds = 2;
  void Hide();
  const engine::MethodTable* methods() const override;

 protected:
  void enabled() override;
};
