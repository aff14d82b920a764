/*
 * Binds the layer numbers 8 to 11 to the names of the game's layers.
 */
#include "game/state/GameLayers.h"

#include "engine/core/Layers.h"

void DefineGameLayers() {
  engine::Layers::define(8, "KVR-Hero");
  engine::Layers::define(9, "KVR-Barrier");
  engine::Layers::define(10, "KVR-Terrain");
  engine::Layers::define(11, "KVR-Night");
}
