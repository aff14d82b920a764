#pragma once
// A player for headless runs that reads the obstacles straight off the
// placed segments and steers the hero: it keeps to a lane it can get
// through (jumping low ones, rolling under high ones), and moves over in
// good time when its lane is shut by a vehicle, a wall or a roof.
#include <vector>

#include "engine/core/Component.h"

class HeroController;
class TerrainController;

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
  struct Obstacle {
    int lane;
    float nearZ, farZ, bottom, top, ownSpeed;
    bool ramp, slow;
  };
  std::vector<Obstacle> Gather(const TerrainController& track) const;
  const Obstacle* Next(const std::vector<Obstacle>& all, int lane) const;
  bool OpenBeside(const std::vector<Obstacle>& all, int lane) const;
  float TimeTo(const Obstacle& o) const;
  float HardTime(const std::vector<Obstacle>& all, int lane) const;
  bool Hard(const Obstacle& o) const;
  void Steer(HeroController& hero, const std::vector<Obstacle>& all);

  float trackSpeed_ = 0;
  float heroZ_ = 0;
  float heroY_ = 0;
  bool wasOver_ = false;
  float overSince_ = 0;
};
