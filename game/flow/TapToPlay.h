#pragma once
// The menu's tap-to-play area: a press anywhere on the menu starts the run,
// once per visit of the menu.
#include "engine/core/Component.h"

class TapToPlay : public engine::Component {
 public:
  void Press();
  const engine::MethodTable* methods() const override;

 protected:
  void frame() override;

 private:
  bool tapped_ = false;
};
