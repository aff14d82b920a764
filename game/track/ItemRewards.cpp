/*
 * Adds picked coins and keys to the run totals in Modules; coins count even when no counter text
 * is set.
 */
#include "game/track/ItemRewards.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/state/Modules.h"

void ItemRewards::AddCoin() {
  Modules::coinPlayer += 1;
  if (engine::Text* text = Modules::textCoinPlay.get()) text->text = std::to_string(Modules::coinPlayer);
}

void ItemRewards::AddKey() { Modules::totalKey += 1; }
