#pragma once
// A player for headless tests and benches: steers the hero by reading the
// placed segments (see TrackReading) and calls his moves directly.
#include "engine/core/Component.h"

class TrackBot : public engine::Component {
 public:
  int crashes = 0;
  // After a crash it takes the free revive (the rewarded video's) this many
  // seconds later, so a long run goes on; negative leaves the run over.
  float reviveAfter = 1.5f;
  int laneChanges = 0;
  int jumps = 0;
  int rolls = 0;

  int executionOrder() const override { return -50; }  // before the hero's own update

 protected:
  void frame() override;

 private:
  bool wasOver_ = false;
  float overSince_ = 0;
};
