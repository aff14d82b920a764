#pragma once
// Steers into the lane of the nearest mission or challenge token ahead
// whenever the track bot sees nothing to dodge, the way a player goes for a
// token; `TokensOnTrack` lists those showing on the placed segments.
#include <vector>

#include "engine/core/Component.h"
#include "game/state/GameTypes.h"

class ItemInformation;
class TerrainController;

class TokenSeeker : public engine::Component {
 public:
  int executionOrder() const override { return -40; }  // after the bot, before the hero

  static TerrainController* Track();
  static std::vector<ItemInformation*> TokensOnTrack(TypeItems type);

 protected:
  void frame() override;
};
