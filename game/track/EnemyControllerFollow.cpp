// The chaser's copy of the hero's path and his per-frame moves.
#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/EnemyController.h"

namespace {
// Must equal the constant of the same name in EnemyController.cpp, because CallAniNew compares
// against that one.
constexpr float kNoLimit = -1;
// Share of the remaining way covered per second: a 1/60 s frame closes a third of the gap, and one
// of 0.05 s or longer closes it all.
constexpr float kSteerRate = 20;

bool endOfRun() { return Modules::statusGame == StatusGame::over || Modules::statusGame == StatusGame::stop; }
}  // namespace

bool EnemyController::Following() {
  if (engine::Time::timeScale() == 0) return false;
  const StatusGame s = Modules::statusGame;
  return s != StatusGame::menu && s != StatusGame::start && s != StatusGame::pause;
}

void EnemyController::step() {
  if (!Following()) return;
  HeroController* hero = myHero.get();
  if (!hero) return;
  stepHero.push_back(hero->transform().position());
  aniHero.push_back(hero->statusHero);
  // With the default of 10, the tenth step is the first to use a recording, the one made nine
  // steps earlier. From then on one entry goes in and one comes out. Both queues must be pushed
  // and popped together to keep position and state paired.
  if (static_cast<int>(stepHero.size()) < timeDelayFollow) return;
  glm::vec3 target = stepHero.front() - detalPoint;
  if (Modules::statusGame == StatusGame::over) target.x = hero->oldPointBefore.x;
  // Keeps his own z, because depth belongs to the near and far move.
  pointNewEnemy = {target.x, target.y, transform().position().z};
  mesRunAniNow = aniHero.front();
  stepHero.pop_front();
  aniHero.pop_front();
}

void EnemyController::frame() {
  if (!Following()) return;
  // Order matters here: a move started by a distance change already advances this frame, and Steer
  // then works from the updated z.
  ChooseEndAnimation();
  StartNearFarMove();
  RunNearFarMove();
  Steer();
  if (Modules::statusGame == StatusGame::play && mesRunAniNow != mesRunAniOld) {
    PlayStateClip(mesRunAniNow);
    mesRunAniOld = mesRunAniNow;
  }
  ReturnToRun();
}

void EnemyController::ChooseEndAnimation() {
  if (!endOfRun() || overGame) return;
  HeroController* hero = myHero.get();
  if (!hero) return;
  switch (hero->statusHero) {
    case StatusHero::fallC: CallAniNew(aniAttack, StatusHero::fallC, false, 1, 0, kNoLimit); break;
    case StatusHero::fallB: CallAniNew(aniStan, StatusHero::fallB, false, 1, 0, kNoLimit); break;
    case StatusHero::fallA: CallAniNew(aniStan, StatusHero::fallA, false, 1, 0, kNoLimit); break;
    // Leaves overGame unset, so the choice is tried again each frame until the hero's status is
    // one of the three falls.
    default: return;
  }
  overGame = true;
}

void EnemyController::StartNearFarMove() {
  const int distance = Modules::distanceEnemy;
  // A distance of 0 starts no move and is not remembered, so going 1, 0, 1 triggers nothing.
  if (distance == oldDistanceEnemy || distance == 0) return;
  oldDistanceEnemy = distance;
  speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
  if (distance >= 2) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar, false);
    pointFinalMove = pointZFar;
    sightCheckMove = -1;
  } else {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear, false);
    pointFinalMove = pointZNear;
    sightCheckMove = 1;
    // Shown before the approach so that he is seen coming in; the far move hides him only on
    // arrival.
    ShowMesh();
  }
  mesMoveNearFar = true;
}

void EnemyController::RunNearFarMove() {
  if (!mesMoveNearFar) return;
  glm::vec3 p = transform().position();
  const float left = pointFinalMove - p.z;
  const float stepZ = speedMove * engine::Time::deltaTime();
  // Moving from -30 toward -3.5 with a step of 0.25 gives -29.75. A remainder no larger than the
  // step lands exactly on the target.
  p.z = std::abs(left) <= stepZ ? pointFinalMove : p.z + (left > 0 ? stepZ : -stepZ);
  transform().setPosition(p);
  // The sign makes the way left positive in both directions: at -29.75 heading near it is 26.25 *
  // 1, and at -3.75 heading far it is -26.25 * -1. On arrival it is 0 and the move ends.
  if ((pointFinalMove - p.z) * static_cast<float>(sightCheckMove) > 0) return;
  mesMoveNearFar = false;
  if (sightCheckMove < 0) HideMesh();
}

void EnemyController::Steer() {
  const glm::vec3 p = transform().position();
  // Capped at the whole way, so a long frame lands on the target instead of overshooting it.
  const float t = std::min(kSteerRate * engine::Time::deltaTime(), 1.0f);
  transform().setPosition(glm::mix(p, glm::vec3(pointNewEnemy.x, pointNewEnemy.y, p.z), t));
}

void EnemyController::PlayStateClip(StatusHero state) {
  switch (state) {
    case StatusHero::run:
      CallAniNew(aniRun, StatusHero::run, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
      break;
    case StatusHero::jump: CallAniNew(aniJump, StatusHero::jump, false, 1, 0, kNoLimit); break;
    case StatusHero::fall: CallAniNew(aniFall, StatusHero::fall, false, 1, 0, kNoLimit); break;
    // Other states have no clip here, so whatever is playing carries on.
    default: break;
  }
}

void EnemyController::ReturnToRun() {
  if (Modules::statusGame == StatusGame::over) return;
  engine::ClipPlayer* player = aniEnemy.get();
  // Once no clip is playing, the one for the current state starts again. A finished fall is left
  // alone until the recorded state changes.
  if (!player || player->isPlaying() || mesRunAniNow == StatusHero::fall) return;
  PlayStateClip(mesRunAniNow);
}
