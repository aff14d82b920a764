#pragma once
// A panel that shows itself: it opens through its animator as soon as it
// starts and removes itself once the effect has played, so whoever spawns
// it need not track it.
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class RunEffectPanel : public engine::Component {
 public:
  bool startOpen = true;
  float timeRun = 1.1f;  // seconds until the panel is removed

  void CallClose();

  const engine::MethodTable* methods() const override;

 protected:
  void started() override;

 private:
  engine::Animator* PanelAnimator() const;
};
