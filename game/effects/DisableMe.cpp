/*
 * Registers DisableObjects by name, so that a call by name can deactivate the object.
 */
#include "game/effects/DisableMe.h"

#include "engine/core/GameObject.h"

const engine::MethodTable* DisableMe::methods() const {
  static const auto table = engine::MethodTable::of<DisableMe>({{"DisableObjects", &DisableMe::DisableObjects}});
  return &table;
}

void DisableMe::DisableObjects() { gameObject().setActive(false); }
