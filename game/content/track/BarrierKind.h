#pragma once
// One kind of obstacle as the level data describes it: how it is got past,
// its box, how the hero's contact rules read it and how it moves.
#include <glm/vec3.hpp>
#include <string>

#include "game/state/GameTypes.h"

// How the hero gets past an obstacle in his lane.
enum class PassMode {
  jump,   // low: jump over it
  roll,   // high with a gap below: roll under it
  roof,   // a block low enough to jump onto and run along
  ramp,   // runs up onto a roof
  slow,   // stops him short until he changes lane: to be gone round
  block,  // no way past in this lane
};

struct BarrierKind {
  std::string name;
  std::string model;  // which model the builder makes for it
  PassMode pass = PassMode::jump;
  glm::vec3 size{3, 1, 1};  // the box: across, up, along
  float bottom = 0;         // height of the box's underside
  TypeBarrier typeBarrier = TypeBarrier::normal;
  TypeFalling typeFalling = TypeFalling::front;
  bool supportSkis = false;
  float speedMove = 0;  // per physics step and unit of game speed
  bool horn = false;    // sounds its horn and lights up near the hero
  float farMoreHide = 0;
};
