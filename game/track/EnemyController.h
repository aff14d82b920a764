#pragma once
// The chaser at the hero's heels. He repeats the hero's lane changes, jumps
// and falls a few physics steps late, at his own distance behind, and moves
// between a near point (visible, close behind) and a far point (hidden,
// dropped back) as `Modules::distanceEnemy` changes; that distance is decided
// by the hero and the run lifecycle, never here.
//
// Sources: EnemyController.cpp (creation, restart, clips, the mesh),
// EnemyControllerFollow.cpp (the recorded path and the per-frame moves).
#include <deque>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/GameTypes.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
}  // namespace engine

class HeroController;

using EnemyClip = std::shared_ptr<const engine::AnimationClip>;

class EnemyController : public engine::Component {
 public:
  engine::Ref<engine::ClipPlayer> aniEnemy;
  EnemyClip aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart;
  float numEditSpeed = 0.75f;
  StatusHero mesRunAniNow = StatusHero::run;
  StatusHero mesRunAniOld = StatusHero::run;
  glm::vec3 detalPoint{0};
  int timeDelayFollow = 10;
  bool playAudio = true;
  std::deque<glm::vec3> stepHero;
  std::deque<StatusHero> aniHero;
  int speedMoveNearFar = 15;
  float pointZNear = -3.5f;
  float pointZFar = -30;
  float pointX = 0;
  int oldDistanceEnemy = 1;
  bool mesMoveNearFar = false;
  bool overGame = false;
  engine::Ref<HeroController> myHero;
  glm::vec3 pointNewEnemy{0};
  float speedMove = 1;
  float pointFinalMove = 1;
  int sightCheckMove = 1;

  void ReStart(bool firstStart);
  void SetNearFarPoint(bool newPointX);
  void ShowMesh();
  void HideMesh();
  float CallAniMenu(const EnemyClip& clip, float speedAni);
  void CallAniNew(const EnemyClip& clip, StatusHero typeAni, bool loopAni, float speedMore, float speedAdd,
                  float maxSpeed);
  // Whether the model is shown (its children are active).
  bool MeshShown() const;

  // The chaser of the running game, or none.
  static EnemyController* Current();

 protected:
  void created() override;
  void step() override;
  void frame() override;
  void destroyed() override;

 private:
  static bool Following();
  void ChooseEndAnimation();
  void StartNearFarMove();
  void RunNearFarMove();
  void Steer();
  void PlayStateClip(StatusHero state);
  void ReturnToRun();
  void SetChildrenActive(bool on);
};
