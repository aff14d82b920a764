#pragma once
// The counter of the resume countdown. Each step of its beat (one a
// `secondsPerStep` of real time: the game's clock is stopped) counts down;
// at 0 it restarts game time, hides the countdown and goes.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class UpdateCountTime : public engine::Component {
 public:
  ObjectRef parentMe;
  int timeBegin = 3;
  TextRef myText;
  float secondsPerStep = 0.75f;

  void UpdateValueCount();
  const engine::MethodTable* methods() const override;

 protected:
  void started() override;
  void frame() override;

 private:
  void Show();
  float beat_ = 0;
};
