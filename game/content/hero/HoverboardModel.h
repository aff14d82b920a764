#pragma once
// The ten hoverboards: low-poly boards with a glow under the deck and sparks
// on both edges, carried under the hero's feet while he rides one. Each has
// its own shape, size, colours and sparks; "001" is owned from the start.
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
}

struct BoardLook {
  enum class Shape { Classic, Pointed, Twin, Winged, Guitar };
  std::string name, code;
  float cost;
  int note;  // card index in heroInfoHoverboard
  engine::Color deck, stripe, nose, pod, glow, spark, sparkEnd;
  float length, width;
  Shape shape;
};

const std::vector<BoardLook>& BoardLooks();
// Built once per look; later calls return the same template.
engine::GameObject* BuildHoverboard(const BoardLook& look);
// Board "001".
engine::GameObject* BuildHoverboardTemplate();
