#pragma once
// What the track asks of the hero: his place and the ground below him.
#include <glm/vec3.hpp>

class TrackHero {
 public:
  // The hero's world position, or the origin without a hero.
  static glm::vec3 Position();
  // The height of the track ground below the middle lane (the hero's own
  // search); 0 without a hero.
  static float GroundNear();
};
