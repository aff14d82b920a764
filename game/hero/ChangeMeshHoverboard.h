#pragma once
// On a child of a board model: whenever it comes on, dresses its parent in
// the look of the board the player has chosen. A board with no look listed
// keeps its own.
#include <vector>

#include "engine/core/Component.h"
#include "game/hero/SetupMeshHoverboard.h"

class ChangeMeshHoverboard : public engine::Component {
 public:
  std::vector<SetupMeshHoverboard> listHoverboard;

 protected:
  void enabled() override;
};
