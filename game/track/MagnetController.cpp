/*
 * Scans for revealed coins around the object at intervals and gives each one in reach a
 * MoveToMagnet, which does the flying and counting. A magnet pulls coins to itself; sneakers and
 * hoverboard pull them to the hero, and only those he passes over.
 */
#include "game/track/MagnetController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/state/Modules.h"
#include "game/track/ItemInformation.h"
#include "game/track/MoveToMagnet.h"

void MagnetController::step() {
  const float now = engine::Time::time();
  if (now - oldTime < 0.1f) return;
  // The time is stored before Works is asked, so a source that must yield also waits a full
  // interval before asking again.
  oldTime = now;
  if (!Works()) return;
  engine::GameObject* hero = Modules::mainCharacter.get();
  for (engine::BoxCollider* box : engine::Physics::overlapSphere(transform().position(), radiusMagnet)) {
    engine::GameObject& object = box->gameObject();
    if (!RevealedCoin(object)) continue;
    if (typeMagnet == TypeMagnet::magnet)
      SetupCoins(&object, &gameObject());
    else if (hero && SweptByHero(object, *hero))
      SetupCoins(&object, hero);
  }
}

// Sources yield to stronger ones: sneakers to an active magnet, the hoverboard to a magnet or
// usePower.
bool MagnetController::Works() const {
  switch (typeMagnet) {
    case TypeMagnet::magnet: return true;
    case TypeMagnet::sneaker: return !Modules::useMagnet;
    case TypeMagnet::hoverboard: return !Modules::useMagnet && !Modules::usePower;
  }
  return false;
}

ItemInformation* MagnetController::RevealedCoin(engine::GameObject& object) {
  auto* item = object.getComponent<ItemInformation>();
  if (!item || item->typeItem != TypeItems::coin) return nullptr;
  // A coin already in flight must not get a second mover, which could count it twice.
  if (object.getComponent<MoveToMagnet>()) return nullptr;
  const engine::Transform& t = object.transform();
  // ItemInformation hides a coin by switching off its children, so an active first child means it
  // has been revealed.
  if (t.childCount() == 0 || !t.child(0)->gameObject().activeSelf()) return nullptr;
  return item;
}

bool MagnetController::SweptByHero(const engine::GameObject& coin, const engine::GameObject& hero) const {
  const glm::vec3 c = coin.transform().position();
  const glm::vec3 h = hero.transform().position();
  // The coin must lie below the hero, behind him in z and within half a unit sideways: x 1.0
  // against his 1.4 passes, against 1.6 it does not.
  return std::abs(h.x - c.x) <= 0.5f && h.y > c.y && h.z > c.z;
}

void MagnetController::SetupCoins(engine::GameObject* coinSet, engine::GameObject* objectFollow) {
  if (!coinSet) return;
  auto* mover = coinSet->addComponent<MoveToMagnet>();
  mover->myMagnet = objectFollow;
  mover->speedMove = speedMove;
  mover->radiusEnd = radiusEnd;
}
