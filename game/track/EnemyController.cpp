/*
 * Handles the chaser's creation, placement, visibility and clip playback. A single slot refers to
 * the current instance, which created() claims and destroyed() releases. ReStart empties the
 * recorded path, places him and then measures his offset from the hero, which the follow code
 * subtracts from each recorded position. CallAniNew also records the state it plays in
 * mesRunAniNow, which the follow code reads.
 */
#include "game/track/EnemyController.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"

namespace {
// Marks a clip speed without an upper cap in CallAniNew.
constexpr float kNoLimit = -1;

engine::Ref<EnemyController>& currentSlot() {
  static engine::Ref<EnemyController> slot;
  return slot;
}
}  // namespace

EnemyController* EnemyController::Current() { return currentSlot().get(); }

void EnemyController::created() {
  if (gameObject().isTemplate()) return;
  // The newest chaser is the one of the running game: the one it replaces
  // is destroyed only at the end of the frame.
  currentSlot() = this;
  if (aniEnemy && aniIdleStart) {
    CallAniNew(aniIdleStart, StatusHero::idle, true, 1, 0, kNoLimit);
    mesRunAniNow = StatusHero::idle;
  }
}

void EnemyController::destroyed() {
  // A replacement may already hold the slot by now, so only its own entry is cleared.
  if (currentSlot().get() == this) currentSlot().reset();
}

void EnemyController::ReStart(bool firstStart) {
  overGame = false;
  // A restart places him anew; a move begun before it has nothing left to do.
  mesMoveNearFar = false;
  stepHero.clear();
  aniHero.clear();
  if (Modules::mainCharacter) myHero = Modules::mainCharacter->getComponent<HeroController>();
  SetNearFarPoint(true);
  // Must follow SetNearFarPoint, as it measures from the new place. A hero at x 0 and a chaser at
  // x 0 give an x offset of 0, so he copies the hero's lanes exactly.
  if (HeroController* hero = myHero.get()) detalPoint = hero->transform().position() - transform().position();
  if (!firstStart) CallAniNew(aniRun, StatusHero::run, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
  glm::vec3 p = transform().position();
  if (newPointX) p.x = pointX;
  HeroController* hero = myHero.get();
  if (!hero && Modules::mainCharacter) hero = Modules::mainCharacter->getComponent<HeroController>();
  if (hero) p.y = hero->transform().position().y;
  // Distances 0 and 1 both count as near; 2 and above put him at the far point, hidden.
  const bool near = Modules::distanceEnemy < 2;
  p.z = near ? pointZNear : pointZFar;
  transform().setPosition(p);
  // Steer pulls toward this point, so a stale value would drag him off the place just set.
  pointNewEnemy = p;
  if (near)
    ShowMesh();
  else
    HideMesh();
}

void EnemyController::SetChildrenActive(bool on) {
  for (engine::Transform* child : transform().children()) child->gameObject().setActive(on);
}

void EnemyController::ShowMesh() {
  // On the bonus road he stays hidden even when a near move asks for the mesh.
  if (Modules::useBonus) return;
  SetChildrenActive(true);
}

void EnemyController::HideMesh() { SetChildrenActive(false); }

bool EnemyController::MeshShown() const {
  const auto& children = transform().children();
  return std::any_of(children.begin(), children.end(),
                     [](engine::Transform* c) { return c->gameObject().activeSelf(); });
}

float EnemyController::CallAniMenu(const EnemyClip& clip, float speedAni) {
  engine::ClipPlayer* player = aniEnemy.get();
  if (!player || !clip || speedAni <= 0) return 0;
  const std::string& name = clip->name();
  if (!player->hasClip(name)) player->addClip(clip, engine::WrapMode::Loop);
  player->setSpeed(name, speedAni);
  player->rewind(name);
  player->play(name);
  // Playing time in seconds at this speed: a 2 second clip at speed 0.5 takes 4. Zero means
  // nothing was started.
  return player->length(name) / speedAni;
}

void EnemyController::CallAniNew(const EnemyClip& clip, StatusHero typeAni, bool loopAni, float speedMore,
                                 float speedAdd, float maxSpeed) {
  engine::ClipPlayer* player = aniEnemy.get();
  if (!player || !clip) return;
  const std::string& name = clip->name();
  if (!player->hasClip(name)) player->addClip(clip);
  // With the default 0.75, speedMore 1 and speedAdd 0.5 the result is 1.25; a maxSpeed of 1.2
  // would cut it to 1.2.
  float speed = numEditSpeed * speedMore + speedAdd;
  if (maxSpeed != kNoLimit && speed > maxSpeed) speed = maxSpeed;
  player->setSpeed(name, speed);
  player->setWrapMode(name, loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once);
  player->rewind(name);
  player->play(name);
  mesRunAniNow = typeAni;
}
