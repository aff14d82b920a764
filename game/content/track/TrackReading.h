#pragma once
// Reads the obstacles straight off the placed segments and says what a
// runner should do now: keep to a lane he can get through (jumping low
// ones, rolling under high ones), and move over in good time when his lane
// is shut by a vehicle, a wall or a roof. The demo player and the test bots
// steer by it.
#include <vector>

class HeroController;
class TerrainController;

class TrackReading {
 public:
  enum class Move { none, left, right, up, down };

  TrackReading(const HeroController& hero, const TerrainController& track);
  Move Decide() const;
  // One lane over toward `lane` when that lane is open beside him and stays
  // clear for a good while; none otherwise (or when he is there already).
  Move Toward(int lane) const;

 private:
  struct Obstacle {
    int lane;
    float nearZ, farZ, bottom, top, ownSpeed;
    bool ramp, slow;
  };
  void Gather(const TerrainController& track);
  const Obstacle* Next(int lane) const;
  bool OpenBeside(int lane) const;
  float TimeTo(const Obstacle& o) const;
  float HardTime(int lane) const;
  bool Hard(const Obstacle& o) const;

  const HeroController& hero_;
  std::vector<Obstacle> all_;
  float trackSpeed_ = 0;
  float heroZ_ = 0;
  float heroY_ = 0;
};
