/*
 * Compares codeSkisUse with each listed id when enabled and gives the parent's renderer the
 * matching mesh and material together.
 */
#include "game/hero/ChangeMeshHoverboard.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/Modules.h"

void ChangeMeshHoverboard::enabled() {
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  for (const SetupMeshHoverboard& look : listHoverboard) {
    if (look.id != Modules::codeSkisUse) continue;
    if (auto* renderer = parent->gameObject().getComponent<engine::MeshRenderer>()) {
      renderer->mesh = look.mesh;
      renderer->material = look.material;
    }
    // The first match ends the search, so a later entry with the same id has no effect.
    return;
  }
}
