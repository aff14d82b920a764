#pragma once
// The looks of the collectables: a coin, a key, each power-up, the boxes.
// Models are centred on their item's origin and about a unit and a half
// across, floating where the hero's middle passes.
#include <memory>

#include "game/state/GameTypes.h"

namespace engine {
class Mesh;
}

class ItemModels {
 public:
  static std::shared_ptr<engine::Mesh> Coin();
  // The body of an item kind; the shining part is Glow().
  static std::shared_ptr<engine::Mesh> Body(TypeItems kind);
  static std::shared_ptr<engine::Mesh> Glow(TypeItems kind);
};
