#pragma once
// On a board model: at start-up, puts a copy of objectCheck (typically the
// one carrying the ChangeMeshHoverboard) under the board.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class AddChangeMesh : public engine::Component {
 public:
  ObjectRef objectCheck;

 protected:
  void started() override;
};
