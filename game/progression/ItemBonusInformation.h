#pragma once
// On each prize template of the mystery box: its reward kind, the index of
// its name and description in the language table, and its amount range.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class ItemBonusInformation : public engine::Component {
 public:
  int codeItem = 0;           // reward kind: 0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters
  int indexInfo = 0;          // into otherNameItemBonus / otherInfoItemBonus
  glm::vec2 valueItem{1, 1};  // minimum and maximum amount, both included
};
