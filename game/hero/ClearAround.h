#pragma once
// Clears the track around a hero who gets another chance (a revive, a crash
// on the hoverboard): every barrier and item within the radius is reset and
// hidden, except what must stay (walls marked never to go, gates and tunnel
// markers), so he does not run straight into the same obstacle again.
#include <glm/vec3.hpp>

class ClearAround {
 public:
  static void Around(glm::vec3 centre, float radius);
};
