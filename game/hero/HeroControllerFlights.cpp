// The balloon flight and the way down from the bonus road.
#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/effects/ChangeHeightFog.h"
#include "game/hero/CameraController.h"
#include "game/hero/HeroController.h"
#include "game/track/EnemyController.h"
#include "game/track/TerrainController.h"

namespace {
// Last argument of CallAniNew for one-shot clips; the running styles pass Modules::maxSpeedAni
// there.
constexpr float kNoLimit = -1;
constexpr float kFlightPitchPerSecond = 70;
constexpr float kPollBonusPanel = 0.1f;

// The track's controller sits on the camera's object, so the result is null without a camera as
// well as without the component.
TerrainController* track() {
  CameraController* cam = CameraController::Main();
  return cam ? cam->gameObject().getComponent<TerrainController>() : nullptr;
}

void fireTrigger(engine::GameObject* object, const char* trigger) {
  if (!object) return;
  if (auto* animator = object->getComponent<engine::Animator>()) animator->setTrigger(trigger);
}
}  // namespace

// Starts the climb. The body turns kinematic and loses gravity because RunFlyBalloon sets the
// position itself, and checkFalling goes off so that contacts from below do not count as landings.
void HeroController::FlyBalloon() {
  checkFalling = false;
  CameraController* cam = CameraController::Main();
  if (cam) cam->ResetTimeFollow();
  speedFlying = numSpeedAct * speedBalloonFly;
  if (engine::Rigidbody* body = Body()) {
    body->setKinematic(true);
    body->setUseGravity(false);
    body->setInterpolate(false);
  }
  mesFlyBalloon = true;
  if (cam)
    if (auto* fog = cam->gameObject().getComponent<ChangeHeightFog>()) fog->setEnabled(true);
  runTimeFlying = 0;
}

// One frame of the flight: climb to balloonHeight, then stay there until timeFlying is used up.
void HeroController::RunFlyBalloon() {
  if (!mesFlyBalloon) return;
  const float dt = engine::Time::deltaTime();
  glm::vec3 p = transform().position();
  const glm::vec3 top{p.x, balloonHeight, 0};
  const glm::vec3 d = top - p;
  const float len = glm::length(d);
  const float stepLen = speedFlying * dt;
  // The last step lands exactly on the top instead of passing it, so the height test below can end
  // the climb. With speed 20 and dt 0.05 the step is 1, and a remaining 0.4 snaps to the top.
  p = (len <= stepLen || len == 0) ? top : p + d / len * stepLen;
  transform().setPosition(p);
  if (p.y < balloonHeight) {
    if (CameraController* cam = CameraController::Main()) {
      glm::vec3 e = cam->transform().eulerAngles();
      // Angles past 180 are read as negative, so 350 becomes -10 and is levelled to 0 at once. A
      // pitch of 30 eases down by 70 * dt each frame until it reaches 0.
      if (e.x > 180) e.x -= 360;
      e.x = std::max(e.x - kFlightPitchPerSecond * dt, 0.f);
      cam->transform().setEulerAngles(e);
    }
    return;
  }
  if (!isFlying) {
    // High above the track, out of sight, the world below changes.
    if (TerrainController* t = track()) t->SetNewScene(-1);
    // Doubles as a once-per-flight mark, so the scene changes in one frame only; SetFallBalloon
    // clears it for the next flight. Flight time also counts from here, without the climb.
    isFlying = true;
  }
  runTimeFlying += dt;
  if (runTimeFlying >= timeFlying) SetFallBalloon();
}

// Hands the hero back to physics. statusGame is left as it is, because LandOnContact knows a
// balloon landing by flyScene.
void HeroController::SetFallBalloon() {
  RemoveSpeedSlow();
  isFlying = false;
  checkFalling = true;
  mesFlyBalloon = false;
  SetRigibodyNormal();
  if (CameraController* cam = CameraController::Main()) cam->ResetDeltaPoint();
}

void HeroController::DestroyBalloon() {
  if (myHotAirBalloon) engine::Destroy(myHotAirBalloon.get());
  myHotAirBalloon.reset();
}

// Starts the way down from the bonus road: 0 falls, 1 is a crash, anything else stands idle. A
// second crash or reward box while the effect runs is ignored.
void HeroController::SetDownBonusRoad(int typeAni) {
  if (Modules::statusGame == StatusGame::bonusEffect) return;
  overBonusRoad = true;
  Modules::statusGame = StatusGame::bonusEffect;
  switch (typeAni) {
    case 0: SetAniFalling(); break;
    case 1: CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1, 0, kNoLimit); break;
    default: CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1); break;
  }
  if (engine::GameObject* panel = Modules::panelBGEffectBonus.get()) {
    panel->setActive(true);
    fireTrigger(panel, "TriOpen");
  }
  callLater("CheckEffectBonusDone", kPollBonusPanel);
}

// Asks again every 0.1 until the panel's show state is reached, then moves the hero to the middle
// lane at jumpCableHeight and lets him drop back into play.
void HeroController::CheckEffectBonusDone() {
  engine::GameObject* panel = Modules::panelBGEffectBonus.get();
  auto* animator = panel ? panel->getComponent<engine::Animator>() : nullptr;
  // Without the panel's show there is nothing to wait for.
  if (animator && !animator->isInState("BGEffectBonusRoadShow")) {
    callLater("CheckEffectBonusDone", kPollBonusPanel);
    return;
  }
  RemoveSpeedSlow();
  // Must be off before play resumes, or the next crash would be taken for one on the bonus road
  // and lead back here.
  Modules::useBonus = false;
  Modules::SetAllowHoverbike(true);
  numberLaneOld = numberLaneNew = 0;
  const glm::vec3 p{0, jumpCableHeight, 0};
  transform().setPosition(p);
  oldPointBefore = p;
  mesStartMove = mesStartJump = mesStartBack = false;
  doneMoveLeftRight = doneBackHero = true;
  doneJumpHero = false;
  checkFalling = true;
  SetAniFalling();
  SetRigibodyNormal();
  AddForceHero(7);
  // A chaser that was close when the hero left is shown again, and the queued call moves it away
  // later.
  if (Modules::distanceEnemy <= 1) {
    if (EnemyController* chaser = EnemyController::Current()) chaser->ShowMesh();
    callLater("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
  }
  CameraController* cam = CameraController::Main();
  if (cam) cam->ResetTimeFollow();
  if (TerrainController* t = track()) t->SetNewScene(-1);
  Modules::runAffterDownBonus = true;
  if (cam) Modules::PlayAudioClipLoop(Modules::audioBackgrond, &cam->transform());
  fireTrigger(panel, "TriClose");
  Modules::statusGame = StatusGame::play;
  overBonusRoad = false;
}
