#pragma once
// Keeps the hero's running stride with the world: the running clip plays as
// fast as the road comes at him, so his planted foot moves with the road
// instead of sliding over it, from the run's first speed to its top speed
// and through a stumble's slow-down. The chaser's run follows the same
// shared clip speed.
#include "engine/core/Component.h"

class RunStride : public engine::Component {
 public:
  // How fast the planted foot moves back, in units per second, when the
  // running clip plays at speed 1 (measured on Max's run).
  float stanceSpeed = 4.9f;
  float minClipSpeed = 0.5f;

  // The clip speed that keeps the feet on a road coming at `roadSpeed`.
  float ClipSpeedFor(float roadSpeed) const;

  int executionOrder() const override { return 150; }  // after the track's speed is known this frame

 protected:
  void frame() override;
};
