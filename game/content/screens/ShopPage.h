#pragma once
// The item shop inside its container (`containShopItem`): the consumables
// and upgrades panels, the totals, the free-coin offer and the ways on, with
// the page controller on the container's "MainCamera".
namespace engine {
class GameObject;
}

void BuildShopPage(engine::GameObject& container);
