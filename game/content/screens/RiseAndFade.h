#pragma once
// The motion of a floating "+N": it pops, rises and fades over its life.
#include "engine/core/Component.h"

class RiseAndFade : public engine::Component {
 public:
  float rise = 90;        // reference units per second
  float lifetime = 0.3f;  // seconds until fully faded

 protected:
  void started() override;
  void frame() override;

 private:
  float age_ = 0;
  float startY_ = 0;
};
