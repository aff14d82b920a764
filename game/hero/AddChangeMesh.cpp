/*
 * The copy must sit directly under this object, because ChangeMeshHoverboard dresses its parent.
 */
#include "game/hero/AddChangeMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

void AddChangeMesh::started() {
  if (engine::GameObject* check = objectCheck.get()) engine::Instantiate(*check, &transform());
}
