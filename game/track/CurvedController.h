#pragma once
// Lets the four values of the curved-world bend wander between their bounds
// during a run, each at a random rate that scales with the game speed.
// Switching this object off switches the bend off.
#include <array>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace engine {
struct CurvedWorld;
}

class CurvedController : public engine::Component {
 public:
  engine::CurvedWorld* myCurved = nullptr;  // the renderer's bend; the scene's own when left empty
  float maxXBend = 0, minXBend = 0, maxYBend = 0, minYBend = 0;
  float maxXBias = 0, minXBias = 0, maxYBias = 0, minYBias = 0;
  FloatPair speedXBend = {-0.01f, 0.01f};
  FloatPair speedYBend = {-0.01f, 0.01f};
  FloatPair speedXBias = {-0.01f, 0.01f};
  FloatPair speedYBias = {-0.01f, 0.01f};
  bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
  float valueXBend = 0, valueYBend = 0, valueXBias = 0, valueYBias = 0;

 protected:
  void created() override;
  void enabled() override;
  void disabled() override;
  void step() override;

 private:
  static void Drift(float& value, float min, float max, const FloatPair& speed, bool& running, float& rate);
};
