/*
 * Collects the box colliders inside a sphere and tests the object of each one twice, as part of a
 * barrier and as an item.
 */
#include "game/hero/ClearAround.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/ItemInformation.h"

namespace {
bool keptItem(TypeItems t) {
  return t == TypeItems::nextGate || t == TypeItems::startTunner || t == TypeItems::endTunner;
}
}  // namespace

void ClearAround::Around(glm::vec3 centre, float radius) {
  for (engine::BoxCollider* c : engine::Physics::overlapSphere(centre, radius)) {
    engine::GameObject& obj = c->gameObject();
    // The reset and the hiding go to the parent barrier, not to the part that was touched; a part
    // without a parent stays.
    if (auto* info = obj.getComponent<BarrierInformation>(); info && info->parentBarrier && !info->neverDestroy) {
      if (auto* barrier = info->parentBarrier->getComponent<BarrierController>()) barrier->ResetBarrier();
      info->parentBarrier->setActive(false);
    }
    if (auto* item = obj.getComponent<ItemInformation>(); item && !keptItem(item->typeItem)) {
      item->ResetItem();
      obj.setActive(false);
    }
  }
}
