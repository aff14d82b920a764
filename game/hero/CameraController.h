#pragma once
// The main camera during a run. On the menu and in the start animation its
// animator drives it; once the animator reaches the run view, this follower
// takes over and eases the camera toward a fixed offset behind and above the
// hero. The hero's actions change how tightly it follows and what.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

class CameraController : public engine::Component {
 public:
  float timeFollow = 0.25f;
  float originTimeFollow = 0.25f;
  glm::vec3 originDeltaPoint{0};
  glm::vec3 originPoint{0};
  glm::vec3 originAngle{0};
  glm::vec3 deltaPoint{0};
  glm::vec3 deltaAngle{0};
  bool mesStartFollow = false;
  glm::vec3 velocityPoint{0};
  glm::vec3 velocityRotate{0};
  ObjectRef objectFollow;
  float heightBasic = -1;
  float heightUnder = -20.7f;
  float numConver = 2.5f;
  float heightMaxAllow = 15;
  bool allowFollow = true;
  // How far off the screen's centre the followed object may drift sideways,
  // as a share of half the view's width: a lane is wider than a third of a
  // portrait view, so an eased follow alone would lose him at the edge.
  float sideKeep = 0.3f;

  // The controller on the main camera, or none.
  static CameraController* Main();

  void CallStart();
  void ResetPointAngle();
  void ResetTimeFollow() { timeFollow = originTimeFollow; }
  void ResetDeltaPoint() { deltaPoint = originDeltaPoint; }
  void UpdateDeltaPoint(glm::vec3 addMore) { deltaPoint += addMore; }
  void SetObjectFollow(engine::GameObject* newObject) { objectFollow = newObject; }
  void SetPointAngle(glm::vec3 newPoint, glm::vec3 newAngle, float timeStay, float newTimeFollow);
  void CheckDoneAnimation();
  void StartAllowFollow() { allowFollow = true; }

  // The offset used this frame, after the ceiling rule.
  glm::vec3 FollowOffset(float followedY) const;

  const engine::MethodTable* methods() const override;
  int executionOrder() const override { return 200; }

 protected:
  void created() override;
  void enabled() override;
  void disabled() override;
  void started() override;
  void frame() override;
  void destroyed() override;

 private:
  bool CeilingRuleApplies() const;
  void Follow();
  glm::vec3 CurrentAngles() const;
  float SideReach(glm::vec3 followed) const;
  void KeepInSideReach(glm::vec3& position, glm::vec3 target, glm::vec3 followed, float dt);

  glm::vec3 angles_{0};  // the smoothed angles as numbers, so a read-back never wraps
};
