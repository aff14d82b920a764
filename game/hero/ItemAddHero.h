#pragma once
// On a model a hero can carry (board, shoes, magnet, jetpack, hoverbike):
// one placement per hero body.
#include <vector>

#include "engine/core/Component.h"
#include "game/hero/SetupItemBody.h"

class ItemAddHero : public engine::Component {
 public:
  std::vector<SetupItemBody> setupItem;
};
