/*
 * Counts a number up on a text while its colour and font size pulse out and back. StartEffect
 * works out the increments from the resting look, step applies them, and Finish writes the exact
 * end values. With the default 10 increments the pulse takes 12 steps: five out, one to turn, five
 * back and one to finish.
 */
#include "game/progression/EffectUpScore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {
std::string whole(float value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }

engine::Color add(engine::Color c, engine::Color d, float sign) {
  return {c.r + sign * d.r, c.g + sign * d.g, c.b + sign * d.b, c.a + sign * d.a};
}
}  // namespace

void EffectUpScore::KeepRestingLook() {
  if (kept_) return;
  kept_ = true;
  if (!myText) myText = gameObject().getComponent<engine::Text>();
  // At least one step per half and per increment, whatever the settings say.
  timeHalfEffect = std::max(1, timeEffect / 2);
  if (myText) {
    oldColor = myText->color;
    oldSize = myText->fontSize;
  }
}

void EffectUpScore::started() { KeepRestingLook(); }

void EffectUpScore::StartEffect(float score) {
  KeepRestingLook();
  // A restart mid-pulse begins again from the resting look, not from the swollen one.
  if (mesEffect && myText) {
    myText->color = oldColor;
    myText->fontSize = oldSize;
  }
  scoreNew = score;
  stepScore = score / static_cast<float>(std::max(1, timeEffect));
  const float half = static_cast<float>(timeHalfEffect);
  stepColor = {(colorEffect.r - oldColor.r) / half, (colorEffect.g - oldColor.g) / half,
               (colorEffect.b - oldColor.b) / half, (colorEffect.a - oldColor.a) / half};
  stepSize = static_cast<float>(addSizeFont) / half;
  scoreRun = 0;
  runTime = 0;
  mesEffect = true;
  runUp = true;
}

void EffectUpScore::step() {
  if (!mesEffect) return;
  // Ends the pulse when there is no text, which also lets Finish use `myText` unchecked.
  if (!myText) {
    mesEffect = false;
    return;
  }
  scoreRun += stepScore;
  myText->text = whole(scoreRun);
  if (runTime < timeHalfEffect) {
    ++runTime;
    const float sign = runUp ? 1.f : -1.f;
    myText->color = add(myText->color, stepColor, sign);
    myText->fontSize = std::nearbyint(myText->fontSize + sign * stepSize);
    return;
  }
  if (runUp) {
    runUp = false;
    runTime = 0;
    return;
  }
  Finish();
}

void EffectUpScore::Finish() {
  mesEffect = false;
  // Written outright because the running sum passes the target: a score of 200 adds 20 in each of
  // 12 steps.
  myText->text = whole(scoreNew);
  myText->color = oldColor;
  myText->fontSize = oldSize;
}
