/*
 * Decides by game state and distance whether an object may be placed, and starts display objects
 * through whichever controller they carry. A barrier takes precedence over an item when an object
 * has both.
 */
#include "game/track/DisplaySetup.h"

#include "engine/core/GameObject.h"
#include "game/state/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/ItemInformation.h"

bool DisplaySetup::PlacementAllowed(float z) {
  switch (Modules::statusGame) {
    case StatusGame::play: return true;
    case StatusGame::bonusEffect:
      // Without useBonus the bonus effect falls under the same distance rule as the menu: z must
      // be strictly beyond rangeTakeOff.
      if (Modules::useBonus) return true;
      [[fallthrough]];
    case StatusGame::menu:
    case StatusGame::start:
    case StatusGame::flyScene: return z > Modules::rangeTakeOff;
    default: return false;
  }
}

void DisplaySetup::ShowAlternative(engine::GameObject* other) {
  if (!other) return;
  other->setActive(true);
  if (auto* barrier = other->getComponent<BarrierController>()) {
    barrier->CallStart();
    return;
  }
  if (auto* item = other->getComponent<ItemInformation>()) {
    item->CallStart();
    return;
  }
  // Only direct children are visited, and a child without ItemInformation is shown but gets no
  // set-up call.
  for (engine::Transform* child : other->transform().children()) {
    child->gameObject().setActive(true);
    if (auto* item = child->gameObject().getComponent<ItemInformation>()) item->CallStart();
  }
}

void DisplaySetup::SetUp(engine::GameObject& display) {
  if (auto* barrier = display.getComponent<BarrierController>())
    barrier->CallStart();
  else if (auto* item = display.getComponent<ItemInformation>())
    item->CallStart();
}
