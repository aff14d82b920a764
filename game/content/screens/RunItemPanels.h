#pragma once
// The run's power-up display: the container of the timed panels (two
// columns at the bottom of the screen) with the panel templates, and the
// stack of item buttons at the bottom left, made at the start of each run
// for the head starts and score boosters the player owns.
namespace engine {
class Transform;
}

// Builds the containers under the run's display and the panel templates,
// and fills `Modules.listIconItem`.
void BuildRunItemPanels(engine::Transform* play);
// One button per consumable in stock, stacked in `Modules.containButtonBuy`.
void CreateButtonItemBuys();
