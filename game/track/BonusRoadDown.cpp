/*
 * Runs a floor piece through timed phases: a dip, a rise, a random wait and a long drop. An
 * accepted hero contact arms the first phase, and frame() then advances one phase at a time, each
 * with its own flag and clock. The wait is a delayed call to StartTrap, found by name through the
 * method table. Nothing but enabled() clears statusRun, so a piece runs once per activation.
 */
#include "game/track/BonusRoadDown.h"

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

const engine::MethodTable* BonusRoadDown::methods() const {
  static const auto table = engine::MethodTable::of<BonusRoadDown>({{"StartTrap", &BonusRoadDown::StartTrap}});
  return &table;
}

void BonusRoadDown::created() {
  if (parentTran) restPoint_ = parentTran->localPosition();
}

void BonusRoadDown::enabled() {
  statusRun = false;
  // A StartTrap still pending from the last use would otherwise drop the freshly restored piece.
  cancelCall("StartTrap");
  startRunStart = startRunEnd = startRunTrap = false;
  runStart = runEnd = runTrap = 0;
  // A piece that dropped away last time comes back with its segment.
  if (parentTran) parentTran->setLocalPosition(restPoint_);
}

void BonusRoadDown::collisionBegin(const engine::Collision& collision) {
  if (statusRun) return;
  // A failed roll leaves statusRun false, so a later contact may roll again.
  if (engine::Random::range(0, 100) >= percentPlay) return;
  engine::GameObject* other = collision.gameObject.get();
  if (!other || other->layer() != engine::Layers::nameToLayer("KVR-Hero")) return;
  statusRun = true;
  runStart = 0;
  startRunStart = true;
}

void BonusRoadDown::Lower(float distance) {
  if (parentTran) parentTran->translate({0, -distance, 0});
}

void BonusRoadDown::frame() {
  const float dt = engine::Time::deltaTime();
  if (startRunStart) {
    if (runStart < timeDownStart) {
      Lower(speedDownStart * dt);
      runStart += dt;
      return;
    }
    startRunStart = false;
    runEnd = 0;
    startRunEnd = true;
    return;
  }
  if (startRunEnd) {
    if (runEnd < timeDownEnd) {
      // With the defaults the dip covers 16 * 0.2 = 3.2 units and the rise 8 * 0.4 = 3.2, which
      // brings the piece back to about its rest height.
      Lower(-speedDownEnd * dt);
      runEnd += dt;
      return;
    }
    startRunEnd = false;
    callLater("StartTrap", engine::Random::range(timeFall[0], timeFall[1]));
    return;
  }
  if (startRunTrap) {
    if (runTrap < timeDownTrap) {
      Lower(speedDownTrap * dt);
      runTrap += dt;
      return;
    }
    startRunTrap = false;
  }
}

void BonusRoadDown::StartTrap() {
  runTrap = 0;
  startRunTrap = true;
}
