#pragma once
// Lets an interface box fall into place: pushed down, it gathers speed and
// comes to rest on its floor (the top of the box below it, or the bottom of
// the stack), and falls again when its floor is lowered. It needs no 2D
// physics: a stack of boxes that only ever moves down settles exactly.
#include "engine/core/Component.h"

namespace engine {

class SettleDown : public Component {
 public:
  float restY = 0;       // anchored y of the floor it rests on
  float gravity = 6000;  // reference units per second squared
  float speed = 0;       // downward, reference units per second

  // A push downward (reference units per second added to the fall).
  void Push(float impulse) { speed += impulse; }
  // Lowers (or raises) the floor; a lower floor makes the box fall to it.
  void SetRest(float y);
  bool resting() const;

 protected:
  void step() override;
};

}  // namespace engine
