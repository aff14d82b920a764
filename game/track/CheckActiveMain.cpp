/*
 * Mirrors this component's enabled state onto the shared segment pool object, and does nothing
 * while no pool is set.
 */
#include "game/track/CheckActiveMain.h"

#include "engine/core/GameObject.h"
#include "game/state/Modules.h"

void CheckActiveMain::enabled() {
  if (Modules::poolTerrains) Modules::poolTerrains->setActive(true);
}

void CheckActiveMain::disabled() {
  if (Modules::poolTerrains) Modules::poolTerrains->setActive(false);
}
