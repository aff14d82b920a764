#pragma once
// The game's icon as shapes: a tram coming down a three-lane street at dusk,
// coins in the middle lane, all inside a rounded tile.
#include <vector>

#include "IconShape.h"

class IconArt {
 public:
  static constexpr float kSize = 512;
  // Everything outside this tile is transparent.
  static IconShape Tile();
  // Back to front.
  static std::vector<IconShape> Shapes();
};
