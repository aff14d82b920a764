#pragma once
// A floor piece of the bonus road that dips when the hero steps on it, rises
// back, then drops away; while it drops it is no ground for the hero's
// ground test.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

class BonusRoadDown : public engine::Component {
 public:
  engine::Ref<engine::Transform> parentTran;  // the visible piece that moves
  FloatPair timeFall = {0.1f, 0.5f};
  float timeDownStart = 0.2f;
  float timeDownEnd = 0.4f;
  float timeDownTrap = 2;
  float speedDownStart = 16;
  float speedDownEnd = 8;
  float speedDownTrap = 70;
  bool statusRun = false;
  float runStart = 0, runEnd = 0, runTrap = 0;
  bool startRunStart = false, startRunEnd = false, startRunTrap = false;
  int percentPlay = 100;

  bool GetStatusTrap() const { return startRunTrap; }
  void StartTrap();

  const engine::MethodTable* methods() const override;
  void collisionBegin(const engine::Collision& collision) override;

 protected:
  void created() override;
  void enabled() override;
  void frame() override;

 private:
  void Lower(float speed);
  glm::vec3 restPoint_{0};
};
