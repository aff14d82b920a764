#pragma once
// Headless demo behaviour only: nobody sits at a headless run, so a screen
// that waits for a choice (the buy-keys dialog, the results page) gets its
// button pressed for it a moment after it shows, and the demo and the
// whole-run measurements go on from run to run. The screen builders add it
// only when the application runs headless.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class DemoScreenPress : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  float after = 2;  // seconds the screen stays before the press

 protected:
  void enabled() override;
  void frame() override;

 private:
  float shown_ = 0;
  bool pressed_ = false;
};
