/*
 * Drives the hero's frame: finished clips are followed up first, then the lane change, jump,
 * bounce-back and balloon each advance, and last comes the test for a hero who has left the track.
 * ReStart puts the movement state back to the middle lane and starts the timed calls anew. The
 * body helpers pass control between scripted movement and physics, and the ray checks tell what
 * lies under or above him. Modules holds the game state shared by these steps.
 */
#include "game/hero/HeroController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/hero/CameraController.h"
#include "game/hero/RunUpHooks.h"
#include "game/hero/ShadowFixed.h"
#include "game/track/BarrierInformation.h"
#include "game/track/BonusRoadDown.h"

namespace {
constexpr glm::vec3 kDown{0, -1, 0};
constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kLostBelow = -50;
constexpr float kLostSideways = 10;
}  // namespace

const engine::MethodTable* HeroController::methods() const {
  // Delayed calls such as those in ReStart find their method by these strings, so a renamed method
  // needs its string and the callers' strings changed together.
  static const auto table = engine::MethodTable::of<HeroController>({
      {"UpdateFarEnemy", &HeroController::UpdateFarEnemy},
      {"RemoveSpeedSlow", &HeroController::RemoveSpeedSlow},
      {"CheckCeintBlock", &HeroController::CheckCeintBlock},
      {"ShowBoxSaveMe", &HeroController::ShowBoxSaveMe},
      {"SetBackObjectFollow", &HeroController::SetBackObjectFollow},
      {"ReStart", &HeroController::ReStart},
      {"ResetItemUse", &HeroController::ResetItemUse},
      {"DestroyBalloon", &HeroController::DestroyBalloon},
      {"RemoveGuide", &HeroController::RemoveGuide},
      {"UpdateXPoint", &HeroController::UpdateXPoint},
      {"AudoHideChallenge", &HeroController::AudoHideChallenge},
      {"CheckEffectBonusDone", &HeroController::CheckEffectBonusDone},
  });
  return &table;
}

// Looked up afresh on each call and may be null, since SetupShowMenu destroys the body of a
// display model; callers must check.
engine::Rigidbody* HeroController::Body() const { return gameObject().getComponent<engine::Rigidbody>(); }

bool HeroController::IsClipPlaying() const { return aniHero && aniHero->isPlaying(); }

void HeroController::started() {
  // Without a collider the default sizes from the class stay in force.
  if (!myCollider) return;
  const engine::Transform& box = myCollider->transform();
  originScaleY = box.localScale().y;
  originScaleX = box.localScale().x;
  originPointY = box.localPosition().y;
}

void HeroController::frame() {
  if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop) return;
  ReturnRunBasic();
  RunMoveHero();
  RunJumpHero();
  RunBackHero();
  RunFlyBalloon();
  // The hero stands still while the track moves, so his body can fall asleep; a sleeping body
  // would not start to fall by itself.
  if (engine::Rigidbody* body = Body(); body && body->isSleeping()) body->wakeUp();
  if (Modules::statusGame != StatusGame::play) return;
  // Falling below -5 on the bonus road is its way out, so this must return before the lost-track
  // check can end the run.
  if (Modules::useBonus && transform().position().y < -5) {
    SetDownBonusRoad(0);
    return;
  }
  CheckLostTrack();
}

bool HeroController::CheckLostTrack() {
  const glm::vec3 p = transform().position();
  // The limits themselves still count as on the track: x = 10 goes on, x = 10.1 ends the game.
  if (p.y >= kLostBelow && p.x <= kLostSideways && p.x >= -kLostSideways) return false;
  Modules::startViewOnline = false;
  RunUpHooks::resetRoom();
  Modules::statusGame = StatusGame::over;
  Modules::HandleGameOver();
  return true;
}

// Drops the pending move, jump and bounce-back and marks them as finished, so none resumes from a
// half-done state.
void HeroController::ResetStatus() {
  mesStartMove = mesStartJump = mesStartBack = false;
  doneMoveLeftRight = doneJumpHero = doneBackHero = true;
}

void HeroController::ReStart() {
  if (onlyShowMenu >= 1) return;
  if (CameraController* cam = CameraController::Main()) cam->ResetTimeFollow();
  ResetStatus();
  ResetDown(false, false);
  numberLaneNew = numberLaneOld = 0;
  handleJumpSkisWall = 0;
  addMoreMove = 0;
  // Height is kept and only x and z return to zero; the push from AddForceHero below then brings
  // him down to the ground.
  const glm::vec3 p{0, transform().position().y, 0};
  transform().setPosition(p);
  oldPointBefore = p;
  overBonusRoad = false;
  checkFalling = false;
  AddForceHero(7);
  typeAniRun = TypeAniRun::runNormal;
  statusHero = StatusHero::run;
  CallAniNew(aniRunNormal, TypeAniRun::runNormal, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
  // Must come before the two calls below, or it would cancel them too. Without it a second restart
  // would leave two repeating checks running.
  cancelAllCalls();
  callLater("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
  callRepeating("CheckCeintBlock", 0.5f, 0.5f);
}

// Before a revive: the carried models go; the flags go with the revive itself.
void HeroController::ResetItemUse() {
  for (const char* model : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable"})
    Modules::RemoveModelUseItem(&transform(), model);
  if (!Modules::useXPoint) return;
  // Takes the item's share out of the multiplier: 15 with a share of 5 shows x10.
  Modules::xPointPlayer -= Modules::numberXpoint;
  if (Modules::textXPointPlay) Modules::textXPointPlay->text = "x" + std::to_string(Modules::xPointPlayer);
}

void HeroController::SetupShowMenu(int indexValue) {
  onlyShowMenu = indexValue;
  // The levels add up: 1 removes the body and the collider, 2 removes the shadow as well. Going
  // back to 0 does not restore them.
  if (indexValue >= 1) {
    if (engine::Rigidbody* body = Body()) engine::Destroy(body);
    if (myCollider) engine::Destroy(myCollider.get());
  }
  if (indexValue >= 2)
    if (auto* shadow = gameObject().getComponent<ShadowFixed>()) engine::Destroy(shadow);
}

// --- Body ---------------------------------------------------------------

void HeroController::AddForceHero(float value) {
  // Clearing the old velocity first makes the result independent of how fast he was moving.
  RemoveForceHero(false);
  engine::Rigidbody* body = Body();
  if (!body) return;
  // VelocityChange ignores mass. A value of 7 at speedGame 1 and numSpeedAct 2 gives 14 units per
  // second downward.
  body->addForce({0, -value * Modules::speedGame * numSpeedAct, 0}, engine::ForceMode::VelocityChange);
  body->wakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
  engine::Rigidbody* body = Body();
  if (!body) return;
  body->setVelocity(glm::vec3(0));
  body->setAngularVelocity(glm::vec3(0));
  if (sleep) body->sleep();
}

void HeroController::SetRigibodyNormal() {
  engine::Rigidbody* body = Body();
  if (!body) return;
  body->setKinematic(false);
  body->setUseGravity(true);
  body->setInterpolate(true);
}

void HeroController::RemoveSpeedSlow() {
  // Lifts only a slowed factor: 0.5 becomes 1, while 1.5 stays.
  if (Modules::speedAddMoreUse < 1) Modules::speedAddMoreUse = 1;
}

// --- Ground ---------------------------------------------------------------

bool HeroController::CheckNearGround(float heightCheck) const {
  // With no check point, or nothing below, the answer is true, so callers cannot take it as proof
  // of ground.
  if (!pointCheckRay) return true;
  const glm::vec3 from = pointCheckRay->transform().position();
  auto hit = engine::Physics::raycast(from, kDown);
  if (!hit) return true;
  // This road counts as ground at any distance until its trap starts, and then no longer.
  if (auto* trap = hit->getComponent<BonusRoadDown>()) return !trap->startRunTrap;
  return std::abs(hit->point.y - from.y) <= heightCheck;
}

float HeroController::GetGroundNear() const {
  if (!pointCheckRay) return 0;
  const int terrain = engine::Layers::nameToLayer("KVR-Terrain");
  // Cast at x = 0 and z = 0, so the height is that of the middle lane, whichever lane he is in.
  glm::vec3 from{0, pointCheckRay->transform().position().y, 0};
  // Looks through at most six surfaces, passing over obstacles until it meets terrain or something
  // that is never destroyed. Each new ray starts 0.1 below the last hit, so from a top at 2 it
  // goes on from 1.9 and does not meet that top again.
  for (int i = 0; i < 6; ++i) {
    auto hit = engine::Physics::raycast(from, kDown);
    if (!hit) return 0;
    auto* info = hit->getComponent<BarrierInformation>();
    if (hit->layer == terrain && !info) return hit->point.y;
    if (info && info->neverDestroy) return hit->point.y;
    from = hit->point - glm::vec3(0, 0.1f, 0);
  }
  return 0;
}

void HeroController::CheckCeintBlock() {
  if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus) return;
  if (!pointCheckRay) return;
  // Open sky allows the hoverbike and a hit outside the Default layer forbids it; a hit on the
  // Default layer leaves the setting as it was.
  auto hit = engine::Physics::raycast(pointCheckRay->transform().position(), kUp);
  if (!hit)
    Modules::SetAllowHoverbike(true);
  else if (hit->layer != engine::Layers::Default)
    Modules::SetAllowHoverbike(false);
}

// Raises the distance by one step up to 2: 1 becomes 2, and 2 stays.
void HeroController::UpdateFarEnemy() { Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2); }

void HeroController::RemoveGuide() {
  if (Modules::panelGameGuide) Modules::panelGameGuide->setActive(false);
  RunUpHooks::showMissionsChallenge();
}

// --- Contacts from the physics -------------------------------------------

void HeroController::collisionEnd(const engine::Collision& collision) {
  if (onlyShowMenu > 0 || !collision.gameObject) return;
  LeaveGround(collision.gameObject->instanceId());
}
