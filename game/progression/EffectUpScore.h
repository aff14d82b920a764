#pragma once
// Counts a number up on its text over a few physics steps while the text
// swells towards a highlight colour and back: the results page's score and
// coins arrive with a small pulse instead of appearing at once.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class EffectUpScore : public engine::Component {
 public:
  int timeEffect = 10;  // score increments the target is divided into
  int runTime = 0;
  int timeHalfEffect = 5;  // steps of each half of the pulse; timeEffect / 2 once started
  engine::Color colorEffect{1, 0.92f, 0.016f, 1};
  int addSizeFont = 5;
  TextRef myText;  // the text on this object unless set
  bool mesEffect = false;
  engine::Color oldColor;
  float oldSize = 0;
  float stepScore = 0;
  engine::Color stepColor{0, 0, 0, 0};
  float stepSize = 0;
  bool runUp = true;
  float scoreNew = 0;
  float scoreRun = 0;

  void StartEffect(float score);

 protected:
  void started() override;
  void step() override;

 private:
  // The resting look is taken once, before the first pulse changes it: the
  // page may start a count-up before this component's first step.
  void KeepRestingLook();
  void Finish();
  bool kept_ = false;
};
