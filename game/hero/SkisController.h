#pragma once
// The catalogue record on each hoverboard model, read by the collection
// screen and by the reset that picks the selected board.
#include <string>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

class SkisController : public engine::Component {
 public:
  std::string idSkis = "001";
  float costSkis = 10000;
  int noteSkis = 0;
  SpriteRef iconSale;
};
