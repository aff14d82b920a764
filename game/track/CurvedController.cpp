/*
 * Moves four bend values independently, one Drift call each per physics step, and only while the
 * game is in play. Each value keeps its own running flag and rate between steps, while the enable
 * hooks switch the bend itself.
 */
#include "game/track/CurvedController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"

void CurvedController::created() {
  if (!myCurved) myCurved = &engine::RenderSettings::global().bend;
  if (Modules::curvedWorld == 0) gameObject().setActive(false);
}

void CurvedController::enabled() {
  if (myCurved) myCurved->enabled = true;
}

void CurvedController::disabled() {
  if (myCurved) myCurved->enabled = false;
}

void CurvedController::step() {
  if (!myCurved || Modules::statusGame != StatusGame::play) return;
  Drift(myCurved->xBend, minXBend, maxXBend, speedXBend, mesRunXBend, valueXBend);
  Drift(myCurved->yBend, minYBend, maxYBend, speedYBend, mesRunYBend, valueYBend);
  Drift(myCurved->xBias, minXBias, maxXBias, speedXBias, mesRunXBias, valueXBias);
  Drift(myCurved->yBias, minYBias, maxYBias, speedYBias, mesRunYBias, valueYBias);
}

// The first step only picks a rate; later steps add it until a bound is passed. The value is then
// clamped and the next step picks again. A change in game speed therefore takes effect at the next
// pick.
void CurvedController::Drift(float& value, float min, float max, const FloatPair& speed, bool& running, float& rate) {
  if (!running) {
    rate = engine::Random::range(speed[0], speed[1]) * Modules::speedGame;
    running = true;
    return;
  }
  value += rate;
  if (value > max) {
    value = max;
    running = false;
  } else if (value < min) {
    value = min;
    running = false;
  }
}
