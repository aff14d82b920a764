/*
 * Decides in CallStart whether an obstacle appears, then moves it and hides it once it is far
 * enough behind. CallStart sets startNow only for an obstacle it keeps, and step acts only with
 * startNow set and the game in play. On its way in, TestHorn may sound the horn and switch on the
 * lights.
 */
#include "game/track/BarrierController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/track/DisplaySetup.h"

void BarrierController::CallStart() {
  if (Modules::gameGuide == "YES") {
    gameObject().setActive(false);
    return;
  }
  if (!DisplaySetup::PlacementAllowed(NearEnd())) {
    gameObject().setActive(false);
    return;
  }
  // Short obstacles would only clutter the view under a flight; long ones
  // (vehicles) still show below.
  if ((Modules::useRocket || Modules::useCable) && lengthBarrier <= 3) {
    gameObject().setActive(false);
    return;
  }
  if (engine::Random::range(0, 100) < percentShow) {
    if (listLights) listLights->setActive(false);
    statusPlay = false;
    startNow = true;
    return;
  }
  DisplaySetup::ShowAlternative(objectOther.get());
  gameObject().setActive(false);
}

// The position is taken as the middle: at z 10 with length 6, the near end is 7.
float BarrierController::NearEnd() const { return transform().position().z - 0.5f * lengthBarrier; }

void BarrierController::step() {
  if (!startNow || Modules::statusGame != StatusGame::play) return;
  const float nearEnd = NearEnd();
  if (nearEnd <= Modules::rangeRunObj && speedMove != 0) transform().translate({0, 0, speedMove * Modules::speedGame});
  // In other words, the far end has to be rangeHireBack plus farMoreHide behind z 0.
  if (nearEnd <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
    gameObject().setActive(false);
    return;
  }
  TestHorn();
}

void BarrierController::TestHorn() {
  if (statusPlay) return;
  const glm::vec3 p = transform().position();
  if (p.z > distancePlay) return;
  // Set before the checks below, so a missing hero, a wide gap or a failed roll also uses up the
  // one try.
  statusPlay = true;
  engine::GameObject* hero = Modules::mainCharacter.get();
  if (!hero) return;
  const glm::vec3 h = hero->transform().position();
  if (std::abs(h.y - p.y) >= 7 || std::abs(h.x - p.x) >= 5) return;
  if (engine::Random::range(0, 100) >= percentPlay) return;
  if (audioHorn) Modules::PlayAudioClipFree(audioHorn, false);
  if (listLights) listLights->setActive(true);
}
