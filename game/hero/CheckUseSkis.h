#pragma once
// On a hero display: shows a board on him while boards are in stock and none
// is attached at the board's bone, and hides it otherwise.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class CheckUseSkis : public engine::Component {
 public:
  ObjectRef boneControllSkis;
  ObjectRef meshShowSkis;

 protected:
  void step() override;
};
