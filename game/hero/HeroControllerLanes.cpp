/*
 * Moves the hero sideways between the lanes -1, 0 and 1 and bounces him back. MoveLeft and
 * MoveRight check a swipe, MoveHero sets up the target, RunMoveHero slides him there, and
 * SetDoneMoveLeftRight commits the lane and replays a stored swipe through AutoControlLast.
 * BackHero and RunBackHero lead back to oldPointBefore.x, testing the barriers that
 * GetCollWhenBack collected. Both slides keep his current height.
 */
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/hero/CameraController.h"
#include "game/hero/HeroController.h"
#include "game/localisation/AllLanguages.h"

namespace {
constexpr float kBarrierSearchRadius = 15;
// Standing on an obstacle or brushing its side is not being inside it.
constexpr float kInsideMargin = 0.05f;

// With a box from 0 to 2 on an axis, only values between 0.05 and 1.95 count, so a point exactly
// on the top at 2 is outside.
bool inside(const engine::Aabb& box, glm::vec3 p) {
  for (int i = 0; i < 3; ++i)
    if (p[i] <= box.min[i] + kInsideMargin || p[i] >= box.max[i] - kInsideMargin) return false;
  return true;
}

// Does not pass the target: from 0 to 3 with maxStep 2 it gives 2, then 3. The zero-length test
// keeps the division defined.
glm::vec3 moveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
  glm::vec3 d = to - from;
  float len = glm::length(d);
  if (len <= maxStep || len == 0) return to;
  return from + d / len * maxStep;
}
}  // namespace

void HeroController::MoveLeft(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  if (!doneBackHero || !doneMoveLeftRight) {
    if (checkMoreMove) addMoreMove = 1;
    return;
  }
  if (numberLaneOld < 0 && RefuseEdgeMove()) return;
  if (Modules::gameGuide == "YES" && Modules::stepGuide == 0) {
    Modules::stepGuide = 1;
    ShowGuideHint(AllLanguages::playSwipeRight, 180, true);
  }
  Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
  MoveHero(true);
  // doneJumpHero is false in a flight too, so flights are let through separately; an ordinary jump
  // keeps its own clip.
  if (!doneJumpHero && !FlyingPowerUp()) return;
  if (!checkFalling) PlaySideClip(true);
}

void HeroController::MoveRight(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  if (!doneBackHero || !doneMoveLeftRight) {
    if (checkMoreMove) addMoreMove = 2;
    return;
  }
  if (numberLaneOld > 0 && RefuseEdgeMove()) return;
  if (Modules::gameGuide == "YES" && Modules::stepGuide == 1) {
    Modules::stepGuide = 2;
    ShowGuideHint(AllLanguages::playSwipeUp, 270, true);
  }
  Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
  MoveHero(false);
  if (!doneJumpHero && !FlyingPowerUp()) return;
  if (!checkFalling) PlaySideClip(false);
}

// From the outermost lane a swipe outward heads for the side wall, which
// bounces him back; not while the tutorial or a flight would make that unfair.
bool HeroController::RefuseEdgeMove() const {
  return Modules::gameGuide == "YES" || Modules::useBonus || FlyingPowerUp();
}

void HeroController::ShowGuideHint(const LanguageText& text, float arrowAngle, bool showArrow) {
  engine::GameObject* panel = Modules::panelGameGuide.get();
  if (!panel) return;
  if (engine::GameObject* label = Modules::GetChildGameObject(panel, "TextGuide"))
    if (auto* t = label->getComponent<engine::Text>()) t->text = text[Modules::indexLanguage];
  if (engine::GameObject* arrow = Modules::GetChildGameObject(panel, "ArrowGuide")) {
    if (showArrow)
      arrow->transform().setLocalEulerAngles({0, 0, arrowAngle});
    else
      arrow->setActive(false);
  }
}

void HeroController::MoveHero(bool moveLeft) {
  // On a wall ride, 1 refuses a swipe to the left and 2 one to the right; the other direction
  // starts from the old lane.
  if (handleJumpSkisWall != 0) {
    numberLaneNew = numberLaneOld;
    if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2)) return;
  }
  ResetDown(false, false);
  speedMove = numSpeedAct * speedMoveLeftRight;
  if (CameraController* cam = CameraController::Main()) cam->ResetTimeFollow();
  oldPointBefore = {numberLaneOld * moveLeftRight, transform().position().y, 0};
  numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
  sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
  doneMoveLeftRight = false;
  stopMoveLeftRight = false;
  mesStartMove = true;
  addMoreMove = 0;
}

void HeroController::RunMoveHero() {
  if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect)
    mesStartMove = false;
  if (!mesStartMove || stopMoveLeftRight) return;
  const glm::vec3 p = transform().position();
  const glm::vec3 target{numberLaneNew * moveLeftRight, p.y, 0};
  const glm::vec3 next = moveTowards(p, target, speedMove * engine::Time::deltaTime());
  transform().setPosition(next);
  // The product is positive while the target lies ahead: for a target of -3 at x = -2 it is (-1) *
  // (-1) = 1, and at -3 it is 0, which ends the move.
  if ((target.x - next.x) * sightCheckMove <= 0) SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
  handleJumpSkisWall = 0;
  RemoveSpeedSlow();
  mesStartMove = false;
  doneMoveLeftRight = true;
  const glm::vec3 p{numberLaneNew * moveLeftRight, transform().position().y, 0};
  transform().setPosition(p);
  // The lane and doneMoveLeftRight are updated before AutoControlLast, since a stored swipe is
  // checked against both and would otherwise be stored again.
  numberLaneOld = numberLaneNew;
  oldPointBefore = p;
  SetFallingAfterAction(true, true);
  AutoControlLast();
}

// Passing true keeps a swipe stored if it is refused again; a move that starts clears addMoreMove.
void HeroController::AutoControlLast() {
  if (Modules::statusGame != StatusGame::play) return;
  // A buffered sideways swipe never starts a bump into the side wall.
  switch (addMoreMove) {
    case 1:
      if (numberLaneOld != -1) MoveLeft(true);
      break;
    case 2:
      if (numberLaneOld != 1) MoveRight(true);
      break;
    case 3: MoveUp(true); break;
    case 4: MoveDown(true); break;
    default: break;
  }
}

// Sends him back to oldPointBefore.x, with timeMore scaling the speed. While doneBackHero is false
// all four swipes are held off.
void HeroController::BackHero(float timeMore) {
  RemoveForceHero(true);
  numberLaneNew = numberLaneOld;
  speedBack = numSpeedAct * speedMoveBack * timeMore;
  sightCheckBack = oldPointBefore.x < transform().position().x ? -1 : 1;
  doneBackHero = false;
  if (engine::Rigidbody* body = Body()) {
    body->setKinematic(false);
    body->setUseGravity(false);
    body->setInterpolate(true);
  }
  mesStartMove = false;
  mesStartBack = true;
}

// The broken-off sidestep will not reach SetDoneMoveLeftRight, so it is marked as done here. A
// bounce already running is left alone.
void HeroController::HandleBackHero(float timeMore) {
  if (!doneBackHero) return;
  BackHero(timeMore);
  doneMoveLeftRight = true;
  stopMoveLeftRight = true;
}

// A snapshot: RunBackHero tests just this list, so it has to be filled before the way back starts.
void HeroController::GetCollWhenBack() {
  listCollCheck.clear();
  const auto barriers = engine::Layers::mask({"KVR-Barrier"});
  for (engine::BoxCollider* c : engine::Physics::overlapSphere(transform().position(), kBarrierSearchRadius, barriers))
    listCollCheck.emplace_back(c);
}

void HeroController::RunBackHero() {
  if (Modules::statusGame == StatusGame::flyScene) {
    mesStartBack = false;
    return;
  }
  if (!mesStartBack) return;
  const glm::vec3 p = transform().position();
  for (const auto& ref : listCollCheck) {
    engine::BoxCollider* c = ref.get();
    // Listed barriers may have been destroyed or disabled since.
    if (!c || !c->isActiveAndEnabled() || !inside(c->bounds(), p)) continue;
    // Bounced back into an obstacle of the old lane.
    if (Modules::useSkis) {
      // With the board on, the return goes on after RebornSkis; without it the hit ends the
      // return.
      RebornSkis();
      break;
    }
    ColliderWithBarrier(TypeFalling::backScene);
    mesStartBack = false;
    return;
  }
  const glm::vec3 target{oldPointBefore.x, p.y, 0};
  const glm::vec3 next = moveTowards(p, target, speedBack * engine::Time::deltaTime());
  transform().setPosition(next);
  if ((target.x - next.x) * sightCheckBack <= 0) SetDoneBackHero();
}

// Flags are cleared before the early returns, so a change of scene or a flight cannot leave swipes
// locked; position and body are then left to that mode.
void HeroController::SetDoneBackHero() {
  RemoveSpeedSlow();
  handleJumpSkisWall = 0;
  mesStartBack = false;
  doneBackHero = true;
  if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect) return;
  if (FlyingPowerUp()) return;
  transform().setPosition({oldPointBefore.x, transform().position().y, 0});
  SetRigibodyNormal();
  if (Modules::statusGame == StatusGame::play && typeAniRun == TypeAniRun::runNormal) PlayLookBackClip();
  AddForceHero(7);
}
