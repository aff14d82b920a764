/*
 * Flies one coin to its target and pays it out on arrival. Creation detaches the coin and turns
 * its collider off, step moves it, and DestroyMe undoes both, hides the coin and removes only this
 * component, leaving the coin for reuse. If the target is gone or the game is over, the coin goes
 * back uncounted.
 */
#include "game/track/MoveToMagnet.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"
#include "game/state/Modules.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"
#include "game/track/ItemRewards.h"

void MoveToMagnet::created() {
  // Must be read before the coin is detached, since DestroyMe hands the coin back to this parent.
  oldParent = transform().parent();
  // Off the segment, so the track's scrolling no longer carries it.
  transform().setParent(nullptr, true);
  SetColliderEnabled(false);
}

void MoveToMagnet::SetColliderEnabled(bool on) {
  if (auto* box = gameObject().getComponent<engine::BoxCollider>()) box->setEnabled(on);
}

void MoveToMagnet::step() {
  if (ended_) return;
  engine::GameObject* target = myMagnet.get();
  if (!target || Modules::statusGame == StatusGame::over) {
    DestroyMe();
    return;
  }
  const glm::vec3 to = target->transform().position() - transform().position();
  const float distance = glm::length(to);
  if (distance > radiusEnd) {
    const glm::vec3 direction = to / distance;
    // Straight up or down has no facing; the coin keeps its turn then.
    if (std::abs(direction.y) < 0.999f) transform().setRotation(glm::quatLookAt(-direction, glm::vec3(0, 1, 0)));
    // speedMove is a distance per step, not per second.
    transform().translate(direction * speedMove);
    return;
  }
  // The effect takes the coin's position, so it plays before DestroyMe puts the coin away.
  if (HighItemsController* effects = HighItemsController::Find()) effects->PlayEffectEatCoins(transform().position());
  ItemRewards::AddCoin();
  DestroyMe();
}

void MoveToMagnet::DestroyMe() {
  // Guards against a second call while the component still exists; step checks the same flag, so a
  // coin cannot be paid twice.
  if (ended_) return;
  ended_ = true;
  transform().setParent(oldParent.get(), true);
  SetColliderEnabled(true);
  if (auto* item = gameObject().getComponent<ItemInformation>()) item->ResetItem();
  gameObject().setActive(false);
  engine::Destroy(this);
}
