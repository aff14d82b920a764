#pragma once
// Aims the speed-lines effect of the flight by the screen's shape, so the
// streaks run past the edge of a tall phone as well as of a wide window.
#include "engine/core/Component.h"

class RotateParticleSpeed : public engine::Component {
 public:
  float numChange = 15;

  // The yaw in degrees for a screen of that size.
  float AngleFor(int width, int height) const;

 protected:
  void frame() override;
};
