/*
 * Decides at placement whether a track object shows, then spins it, reveals it as the hero comes
 * near and switches it off once it lies behind him. CallStart runs the checks and sets startNow;
 * step and UpdateShowItems do nothing until then. Coins and height items begin with their children
 * hidden, and checkShowItems marks a reveal still owed. ResetItem clears startNow, so the object
 * idles until CallStart runs again.
 */
#include "game/track/ItemInformation.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/track/DisplaySetup.h"
#include "game/track/HighItemsController.h"
#include "game/track/MoveToMagnet.h"

void ItemInformation::CallStart() {
  if (Modules::gameGuide == "YES") {
    Hidden();
    return;
  }
  if (!DisplaySetup::PlacementAllowed(transform().position().z)) {
    Hidden();
    return;
  }
  if ((Modules::useRocket || Modules::useCable) && !heightItem) {
    Hidden();
    return;
  }
  if (typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) {
    Hidden();
    return;
  }
  if (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty()) {
    Hidden();
    return;
  }
  // Only this roll offers the place to objectOther; an object turned away by a check above leaves
  // it empty. The model is made after the roll, so none is built for an object that gives up its
  // place.
  if (GiveUpPlace()) return;
  if (RevealsLikeCoins()) {
    HideChildren();
    checkShowItems = true;
  }
  if (typeItem == TypeItems::missions && !MakeMissionModel()) return;
  if (typeItem == TypeItems::challenge && !MakeChallengeModel()) return;
  startNow = true;
}

// The result is true so that callers can hide and return in one statement: GiveUpPlace passes it
// on, MakeChallengeModel negates it.
bool ItemInformation::Hidden() {
  gameObject().setActive(false);
  return true;
}

bool ItemInformation::GiveUpPlace() {
  // With percentShow 30, draws 0 to 29 keep the object and 30 to 99 give up its place; 100 keeps
  // it on every draw.
  if (engine::Random::range(0, 100) < percentShow) return false;
  DisplaySetup::ShowAlternative(objectOther.get());
  return Hidden();
}

void ItemInformation::HideChildren() {
  for (engine::Transform* child : transform().children()) child->gameObject().setActive(false);
}

bool ItemInformation::MakeMissionModel() {
  const int index = Modules::indexItemMissions;
  if (index < 0 || index >= static_cast<int>(Modules::listMissions.size()) || !Modules::listMissions[index].model) {
    // Without a model there is nothing to pick up; the place stays empty.
    Hidden();
    return false;
  }
  ReplaceMesh(*Modules::listMissions[index].model);
  return true;
}

bool ItemInformation::MakeChallengeModel() {
  // The count of collected letters is also the index of the next one: with two collected, n is 2
  // and the third required letter is shown. Once all are collected the object hides.
  const int n = static_cast<int>(Modules::listTextColect.size());
  if (n >= static_cast<int>(Modules::listTextRequire.size())) return !Hidden();
  valueText = Modules::listTextRequire[n];
  indexText = n;
  for (const ListChallengeClass& entry : Modules::listChallenge) {
    if (entry.value != valueText) continue;
    if (!entry.model) break;
    ReplaceMesh(*entry.model);
    return true;
  }
  // A letter without a model could be collected out of order; hide it.
  return !Hidden();
}

void ItemInformation::ReplaceMesh(const engine::GameObject& model) {
  // A reused object may still hold the model of its last placement, which would otherwise overlap
  // the new one.
  if (meshShow) engine::Destroy(meshShow.get());
  engine::GameObject* copy = engine::Instantiate(model, &transform());
  copy->transform().setLocalPosition({0, 0, 0});
  meshShow = copy;
}

void ItemInformation::ResetItem() {
  startNow = false;
  if (meshShow) meshShow->transform().setLocalRotation({1, 0, 0, 0});
}

void ItemInformation::step() {
  if (!startNow) return;
  if (meshShow && meshShow->activeSelf())
    meshShow->transform().setLocalRotation(
        meshShow->transform().localRotation() *
        engine::Transform::eulerToQuat({0, speedRotate * engine::Time::fixedDeltaTime(), 0}));
  if (Modules::statusGame == StatusGame::play && transform().position().z <= -Modules::rangeHireBack) {
    gameObject().setActive(false);
    return;
  }
  if (RevealsLikeCoins()) UpdateShowItems();
}

void ItemInformation::UpdateShowItems() {
  if (!startNow || !checkShowItems) return;
  if (gameObject().getComponent<MoveToMagnet>()) return;
  const bool flying = Modules::useRocket || Modules::useCable;
  if (!heightItem && flying) return;
  if (heightItem && !(flying || Modules::useJumper)) return;
  const float z = transform().position().z;
  const float heroZ = Modules::mainCharacter ? Modules::mainCharacter->transform().position().z : 0.f;
  // The reveal needs heroZ < z <= rangeShowCoin, where the upper bound is a world z and not a
  // distance from the hero. Outside it checkShowItems stays set, so the next step tries again.
  if (z > Modules::rangeShowCoin || z <= heroZ) return;
  // At reducedEffect 2 or more only the effect is dropped; the children still appear.
  if (Modules::reducedEffect < 2 && Modules::statusGame == StatusGame::play)
    if (HighItemsController* effects = HighItemsController::Find()) effects->PlayEffectCoin(&gameObject());
  for (engine::Transform* child : transform().children()) child->gameObject().setActive(true);
  checkShowItems = false;
}
