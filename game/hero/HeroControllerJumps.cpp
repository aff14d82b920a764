/*
 * Moves the hero up and down: jumps, power-up flights, the lift to the bonus road, rolls and
 * falls. MoveUp checks a swipe and JumpHero prepares the state, with ApplyJumpKind choosing speed
 * and peak; RunJumpHero then raises him by setting his position while mesStartJump is set. At the
 * peak SetFallJumpHero is asked again each frame until flights, bonus road and hang timers let go,
 * and then hands him to physics. doneJumpHero stays false until HandleOnTerrain or a roll ends the
 * jump.
 */
#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/CameraController.h"
#include "game/hero/HeroController.h"
#include "game/hero/PanelShowUseItem.h"
#include "game/hero/ShadowFixed.h"
#include "game/localisation/AllLanguages.h"
#include "game/track/EnemyController.h"
#include "game/track/TerrainController.h"

namespace {
constexpr float kNearGround = 5.5f;
constexpr float kSneakerHeadroom = 3.6f;
constexpr float kDampingPerFrame = 0.01f;
constexpr float kDampingMax = 1.5f;
constexpr float kFlightPitchPerSecond = 70;

void fireTrigger(engine::GameObject* object, const char* trigger) {
  if (!object) return;
  if (auto* animator = object->getComponent<engine::Animator>()) animator->setTrigger(trigger);
}

void showChildren(engine::GameObject& hero, bool show) {
  for (engine::Transform* child : hero.transform().children()) child->gameObject().setActive(show);
}
}  // namespace

void HeroController::MoveUp(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  // A sidestep does not block a jump, but a bounce back or an unfinished jump does. With
  // checkMoreMove the swipe is stored as 3, and AutoControlLast replays it when a sidestep ends.
  if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
    if (checkMoreMove) addMoreMove = 3;
    return;
  }
  if (Modules::gameGuide == "YES" && Modules::stepGuide == 2) {
    Modules::stepGuide = 3;
    ShowGuideHint(AllLanguages::playSwipeDown, 90, true);
  }
  Modules::PlayAudioClipFree(Modules::audioSwipeUp, false);
  JumpHero();
  PlayJumpClip();
  statusHero = StatusHero::jump;
}

void HeroController::JumpHero() {
  RemoveForceHero(true);
  // Ending a roll may run SetRigibodyNormal, so it comes before this jump sets its own body flags.
  ResetDown(false, false);
  checkFalling = false;
  const float y = transform().position().y;
  // BackHero returns him to oldPointBefore, so an unfinished move must keep the point it started
  // from.
  if (doneMoveLeftRight && doneJumpHero && doneBackHero) oldPointBefore = {numberLaneOld * moveLeftRight, y, 0};
  engine::Rigidbody* body = Body();
  if (body) body->setKinematic(false);
  countTimeFallNormal = 0;
  // Defaults of a normal jump, set first because ApplyJumpKind overwrites just the values its kind
  // changes. The peak is relative here: from y = 2 a jumpNormalHeight of 6 gives 8.
  speedJump = numSpeedAct * speedJumpNormal;
  timeLerpJump = 1;
  maxHeightJump = y + jumpNormalHeight;
  if (ApplyJumpKind() && body) body->setKinematic(true);
  doneJumpHero = false;
  if (body) {
    body->setUseGravity(false);
    body->setInterpolate(false);
  }
  timeBeginJump = 1;
  addMoreMove = 0;
  mesStartJump = true;
  if (CameraController* cam = CameraController::Main())
    cam->timeFollow = FlyingPowerUp() ? timeLerpJump * y : timeLerpJump;
}

// The first kind that applies replaces the normal jump; true when the body
// rises kinematically.
bool HeroController::ApplyJumpKind() {
  const float y = transform().position().y;
  if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
    speedJump = numSpeedAct * speedJumpBonus;
    // Bonus and flight peaks are absolute heights, unlike normal and sneaker jumps, which add to
    // y.
    maxHeightJump = jumpBonusHeight;
    timeLerpJump = 0.02f;
    Modules::startBonusRoad = false;
    if (engine::GameObject* panel = Modules::panelBGEffectBonus.get()) {
      panel->setActive(true);
      fireTrigger(panel, "TriOpen");
    }
    return true;
  }
  struct Flight {
    bool on;
    float speed, height, lerp;
    const AudioClipRef& sound;
  };
  // Row order is priority: with both jumper and rocket on, the jumper's values are used.
  for (const Flight& f : {Flight{Modules::useJumper, speedJumpJumper, jumpJumperHeight, 0.03f, Modules::audioTrapoline},
                          Flight{Modules::useRocket, speedJumpRocket, jumpRocketHeight, 0.02f, Modules::audioRocket},
                          Flight{Modules::useCable, speedJumpCable, jumpCableHeight, 0.02f, Modules::audioCable}}) {
    if (!f.on) continue;
    speedJump = numSpeedAct * f.speed;
    maxHeightJump = f.height;
    timeLerpJump = f.lerp;
    Modules::PlayAudioClipFree(f.sound, false);
    if (Modules::useJumper) countTimeFallJumper = 0;
    return true;
  }
  if (Modules::usePower) {
    countTimeFallPower = 0;
    // Sneakers jump high only where no roof is in the way.
    auto roof =
        pointCheckRay ? engine::Physics::raycast(pointCheckRay->transform().position(), {0, 1, 0}) : std::nullopt;
    // Without pointCheckRay or a hit the way counts as free. With y = 0 and jumpPowerHeight = 10
    // the roof must lie above 13.6; otherwise the normal values stay.
    if (!roof || roof->point.y > y + jumpPowerHeight + kSneakerHeadroom) {
      speedJump = numSpeedAct * speedJumpPower;
      maxHeightJump = y + jumpPowerHeight;
    }
  }
  return false;
}

void HeroController::RunJumpHero() {
  if (Modules::statusGame == StatusGame::flyScene) {
    mesStartJump = false;
    return;
  }
  if (!mesStartJump) return;
  // Per frame, not per second: the rise starts fast and slows to two thirds.
  timeBeginJump = std::min(timeBeginJump + kDampingPerFrame, kDampingMax);
  const float dt = engine::Time::deltaTime();
  glm::vec3 p = transform().position();
  // x is left as it is, so RunMoveHero can carry on a sidestep during the rise; z is drawn back to
  // 0.
  const glm::vec3 target{p.x, maxHeightJump, 0};
  const glm::vec3 d = target - p;
  // With speedJump = 30 the first frame rises at about 29.7 units per second, and from about the
  // 50th frame at 20.
  const float step = speedJump / timeBeginJump * dt;
  const float len = glm::length(d);
  p = (len <= step || len == 0) ? target : p + d / len * step;
  transform().setPosition(p);
  if (target.y - p.y <= 0) {
    SetFallJumpHero();
    return;
  }
  const bool flightRising = (Modules::useJumper && p.y < jumpJumperHeight) ||
                            (Modules::useRocket && p.y < jumpRocketHeight) ||
                            (Modules::useCable && p.y < jumpCableHeight);
  if (!flightRising) return;
  if (CameraController* cam = CameraController::Main()) {
    cam->timeFollow = timeLerpJump * p.y;
    glm::vec3 e = cam->transform().eulerAngles();
    // An angle of 350 means -10. Without this the pitch would be lowered from 350 instead of being
    // clamped to 0.
    if (e.x > 180) e.x -= 360;
    e.x = std::max(e.x - kFlightPitchPerSecond * dt, 0.f);
    cam->transform().setEulerAngles(e);
  }
}

// Decides at the peak whether he still hangs or starts to fall. The early returns leave
// mesStartJump set, so RunJumpHero asks again in the next frame.
void HeroController::SetFallJumpHero() {
  if (handleJumpSkisWall != 0) {
    // The wall ride ends at the top of its jump.
    handleJumpSkisWall = 0;
    // GetCollWhenBack fills the list that RunBackHero tests, so it goes first; 0.5f halves the
    // return speed.
    GetCollWhenBack();
    HandleBackHero(0.5f);
    return;
  }
  RemoveSpeedSlow();
  if (HoldFlight()) return;
  if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad && !EnterBonusRoad()) return;
  const float dt = engine::Time::deltaTime();
  // The hang times add up: with timeFallJumper = 1 and timeFallNormal = 0.1 he falls after about
  // 1.1 seconds. An active jumper keeps the sneaker hang from being counted.
  if (Modules::useJumper) {
    if (countTimeFallJumper < timeFallJumper) {
      countTimeFallJumper += dt;
      return;
    }
  } else if (Modules::usePower && countTimeFallPower < timeFallPower) {
    countTimeFallPower += dt;
    return;
  }
  if (countTimeFallNormal < timeFallNormal) {
    countTimeFallNormal += dt;
    return;
  }
  // Ends the scripted rise and leaves the way down to the body. doneJumpHero stays false, so a
  // swipe up during the fall is not performed.
  mesStartJump = false;
  checkFalling = true;
  SetRigibodyNormal();
  oldPointBefore = {numberLaneOld * moveLeftRight, transform().position().y, 0};
  AddForceHero(7);
  EndFlightItem();
}

// A jetpack or hoverbike keeps the hero up until its item panel is gone.
bool HeroController::HoldFlight() {
  // Find leaves out closing panels, so the hold ends when the close begins, not when the panel
  // object is destroyed.
  return (Modules::useRocket && PanelShowUseItem::Find(TypeItems::jetpack)) ||
         (Modules::useCable && PanelShowUseItem::Find(TypeItems::hoverbike));
}

// True once the bonus road is ready and the hero may fall onto it.
bool HeroController::EnterBonusRoad() {
  CameraController* cam = CameraController::Main();
  // Second stage, reached once startBonusRoad is true. Moves cut short by the lift are marked as
  // done, otherwise swipes would be refused.
  if (Modules::startBonusRoad) {
    Modules::statusGame = StatusGame::play;
    Modules::startBonusRoad = false;
    hideMeshBonus = false;
    mesStartMove = mesStartBack = false;
    doneMoveLeftRight = doneBackHero = true;
    if (auto* shadow = gameObject().getComponent<ShadowFixed>()) shadow->SetActiveShadow(true);
    showChildren(gameObject(), true);
    SetAniFalling();
    if (cam) cam->ResetTimeFollow();
    return true;
  }
  engine::GameObject* panel = Modules::panelBGEffectBonus.get();
  auto* panelAnimator = panel ? panel->getComponent<engine::Animator>() : nullptr;
  // First stage, run once thanks to hideMeshBonus, when the panel animation has reached its show
  // state. He is hidden and put on the middle lane, so lane 0 and x = 0 agree.
  if (!hideMeshBonus && panelAnimator && panelAnimator->isInState("BGEffectBonusRoadShow")) {
    hideMeshBonus = true;
    if (auto* shadow = gameObject().getComponent<ShadowFixed>()) shadow->SetActiveShadow(false);
    showChildren(gameObject(), false);
    numberLaneOld = numberLaneNew = 0;
    const glm::vec3 p{0, transform().position().y, 0};
    transform().setPosition(p);
    oldPointBefore = p;
    if (EnemyController* chaser = EnemyController::Current()) chaser->HideMesh();
    if (cam)
      if (auto* terrain = cam->gameObject().getComponent<TerrainController>()) terrain->SetBonusScene();
    if (cam) {
      cam->SetPointAngle({0, 19.5f, -5.5f}, {25, 0, 0}, Modules::timeShowChest, 1);
      Modules::PlayAudioClipLoop(Modules::audioRoadBonus, &cam->transform());
    }
    panelAnimator->setTrigger("TriClose");
  }
  transform().setPosition({transform().position().x, jumpBonusHeight, 0});
  return false;
}

void HeroController::EndFlightItem() {
  bool ended = true;
  if (Modules::useJumper)
    RemoveJumperItem(true);
  else if (Modules::useRocket)
    RemoveRocketItem(true);
  else if (Modules::useCable)
    RemoveCableItem(true);
  else
    ended = false;
  if (ended)
    if (CameraController* cam = CameraController::Main()) cam->ResetTimeFollow();
}

void HeroController::MoveDown(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  // Unlike MoveUp this does not ask for doneJumpHero, so a swipe down can break off a jump in the
  // air.
  if (!doneBackHero || isDown || !CheckAniAllowDown()) {
    if (checkMoreMove) addMoreMove = 4;
    return;
  }
  if (Modules::gameGuide == "YES" && Modules::stepGuide == 3) {
    Modules::stepGuide = 4;
    ShowGuideHint(AllLanguages::playUseHoverboard, 0, false);
  }
  Modules::PlayAudioClipFree(Modules::audioSwipeDown, false);
  SetRigibodyNormal();
  AddForceHero(20);
  PlayDownClip();
  HalveCollider(true);
  isDown = true;
  // Stops the rise and frees the next jump, which can then start out of the roll if
  // CheckAniAllowJump agrees.
  mesStartJump = false;
  doneJumpHero = true;
  addMoreMove = 0;
  if (handleJumpSkisWall != 0) {
    GetCollWhenBack();
    HandleBackHero(1);
  }
}

// Works from the original values, so repeated calls do not shrink the box further. With
// originScaleY = 2 and originPointY = 1 a roll gives 1 and 0.5.
void HeroController::HalveCollider(bool halve) {
  if (!myCollider) return;
  engine::Transform& box = myCollider->transform();
  const float k = halve ? 0.5f : 1.f;
  glm::vec3 s = box.localScale();
  glm::vec3 p = box.localPosition();
  box.setLocalScale({s.x, originScaleY * k, s.z});
  box.setLocalPosition({p.x, originPointY * k, p.z});
}

// Ends a roll, if one is on; true means that a falling animation was started. isDown must be false
// before SetFallingAfterAction, which starts no such animation during a roll.
bool HeroController::ResetDown(bool addFore, bool checkDown) {
  if (!isDown) return false;
  handleJumpSkisWall = 0;
  RemoveSpeedSlow();
  isDown = false;
  HalveCollider(false);
  return SetFallingAfterAction(addFore, checkDown);
}

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
  if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect) return false;
  if (FlyingPowerUp() || !doneJumpHero) return false;
  SetRigibodyNormal();
  if (addFore) AddForceHero(7);
  if (checkDown && !CheckNearGround(kNearGround) && !isDown) {
    checkFalling = true;
    SetAniFalling();
    return true;
  }
  return false;
}

void HeroController::LeaveGround(std::uint64_t objectId) {
  // Only the object stored in checkEnterExitCol counts; a running sidestep, rise or bounce deals
  // with the fall when it ends.
  if (Modules::statusGame != StatusGame::play || objectId != checkEnterExitCol) return;
  if (mesStartMove || mesStartJump || mesStartBack) return;
  SetRigibodyNormal();
  AddForceHero(7);
  // The push down has been given already; a roll or a low step merely skips the falling state and
  // clip.
  if (isDown || CheckNearGround(kNearGround)) return;
  checkFalling = true;
  SetAniFalling();
  if (CameraController* cam = CameraController::Main()) cam->ResetTimeFollow();
}

void HeroController::HandleOnTerrain() {
  oldPointBefore = {numberLaneOld * moveLeftRight, transform().position().y, 0};
  mesStartJump = false;
  doneJumpHero = true;
  checkFalling = false;
  if (CameraController* cam = CameraController::Main()) cam->ResetTimeFollow();
  statusHero = StatusHero::run;
}
