/*
 * Waits for the menu animation to reach its run state, then switches the animator off and eases
 * the camera after the followed object. CheckDoneAnimation polls for that moment and sets the
 * offsets; from then on frame calls Follow, unless SetPointAngle is holding a fixed view. Follow
 * smooths the position, limits the sideways lag and smooths the angles, with timeFollow setting
 * the pace of both. CallStart puts the camera back to its origin pose and starts the polling
 * again.
 */
#include "game/hero/CameraController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/hero/HeroController.h"

namespace {
engine::Ref<CameraController>& mainSlot() {
  static engine::Ref<CameraController> slot;
  return slot;
}

float wrapTo180(float degrees) {
  // fmod keeps the sign of its input, hence the correction below: 350 becomes -10, and -190
  // becomes 170.
  degrees = std::fmod(degrees + 180.f, 360.f);
  if (degrees < 0) degrees += 360.f;
  return degrees - 180.f;
}
}  // namespace

CameraController* CameraController::Main() { return mainSlot().get(); }

const engine::MethodTable* CameraController::methods() const {
  static const auto table = engine::MethodTable::of<CameraController>({
      {"CheckDoneAnimation", &CameraController::CheckDoneAnimation},
      {"StartAllowFollow", &CameraController::StartAllowFollow},
      {"CallStart", &CameraController::CallStart},
  });
  return &table;
}

void CameraController::created() {
  if (!gameObject().isTemplate()) mainSlot() = this;
}

void CameraController::destroyed() {
  // Another camera may have registered since; its entry must stay.
  if (mainSlot().get() == this) mainSlot().reset();
}

void CameraController::enabled() {
  // Drops any poll still pending, so switching the object on again does not leave two chains
  // running.
  cancelAllCalls();
  callLater("CheckDoneAnimation", 0.1f);
}

void CameraController::disabled() { cancelAllCalls(); }

void CameraController::CallStart() {
  cancelAllCalls();
  deltaPoint = glm::vec3(0);
  deltaAngle = glm::vec3(0);
  // The cancel above also removes a StartAllowFollow still due from SetPointAngle, so following
  // has to be allowed again here.
  allowFollow = true;
  ResetPointAngle();
  timeFollow = originTimeFollow;
  callLater("CheckDoneAnimation", 0.1f);
}

void CameraController::ResetPointAngle() {
  transform().setPosition(originPoint);
  transform().setEulerAngles(originAngle);
  angles_ = originAngle;
}

// Jumps to a view and holds it for timeStay; following then eases away from it at newTimeFollow,
// which stays in force until ResetTimeFollow or CallStart.
void CameraController::SetPointAngle(glm::vec3 newPoint, glm::vec3 newAngle, float timeStay, float newTimeFollow) {
  timeFollow = newTimeFollow;
  allowFollow = false;
  transform().setPosition(newPoint);
  transform().setEulerAngles(newAngle);
  angles_ = newAngle;
  callLater("StartAllowFollow", timeStay);
}

void CameraController::CheckDoneAnimation() {
  auto* animator = gameObject().getComponent<engine::Animator>();
  // A missing animator counts as not done: the poll repeats and following does not begin.
  if (!animator || animator->currentState() != "CameraMenuRun") {
    callLater("CheckDoneAnimation", 0.1f);
    return;
  }
  objectFollow = Modules::mainCharacter;
  // Left on, the animator could go on writing the pose that Follow sets.
  animator->setEnabled(false);
  originDeltaPoint = originPoint;
  deltaPoint = originPoint;
  deltaAngle = originAngle;
  // Taken from where the animation left the camera, so the easing starts there without a jump.
  angles_ = transform().eulerAngles();
  mesStartFollow = true;
}

// The camera keeps its plain offset while the hero is carried high, in the fly scene, when the
// hoverbike is allowed or when his mesh is hidden for the bonus.
bool CameraController::CeilingRuleApplies() const {
  if (Modules::useJumper || Modules::useRocket || Modules::useCable) return false;
  if (Modules::statusGame == StatusGame::flyScene || Modules::allowUseHoverbike) return false;
  if (Modules::mainCharacter)
    if (auto* hero = Modules::mainCharacter->getComponent<HeroController>(); hero && hero->hideMeshBonus) return false;
  return true;
}

glm::vec3 CameraController::FollowOffset(float y) const {
  glm::vec3 o = deltaPoint;
  if (!CeilingRuleApplies()) return o;
  // Below heightBasic the lower level counts as ground. With the defaults, y = 4 is 5 above ground
  // -1, so the offset drops by 5 / 2.5 = 2; from y = 14 up the full offset applies again.
  const float ground = y < heightBasic ? heightUnder : heightBasic;
  // Under a roof the camera comes down with the hero so it stays below it.
  if (y < ground + heightMaxAllow) o.y = deltaPoint.y - (y - ground) / numConver;
  return o;
}

glm::vec3 CameraController::CurrentAngles() const {
  // Someone else may have turned the camera (the hero's flight pitch); take
  // that turn without letting the 0..360 read-back add a full circle.
  glm::vec3 now = transform().eulerAngles();
  glm::vec3 out;
  // Adds only the shortest turn to the kept angle: kept -5 and read back as 355 differ by a full
  // circle, which wraps to 0, so the result stays -5.
  for (int i = 0; i < 3; ++i) out[i] = angles_[i] + wrapTo180(now[i] - angles_[i]);
  return out;
}

// Half the view's width at the followed object's depth, times sideKeep. At depth 10, a 60 degree
// view and aspect 0.5 this is 2.89 * 0.3, about 0.87. Returns -1 without a camera, which turns the
// limit off.
float CameraController::SideReach(glm::vec3 followed) const {
  const auto* lens = gameObject().getComponent<engine::Camera>();
  if (!lens) return -1;
  const float depth = glm::dot(followed - transform().position(), transform().forward());
  const glm::vec2 px = lens->pixelSize();
  const float aspect = px.y > 0 ? px.x / px.y : 1;
  const float halfWidth = std::max(depth, 0.f) * std::tan(glm::radians(lens->fieldOfView) / 2) * aspect;
  return halfWidth * sideKeep;
}

// Height and depth keep their easing; sideways the camera may lag only so
// far, and moves on with the followed object once it has.
void CameraController::KeepInSideReach(glm::vec3& position, glm::vec3 target, glm::vec3 followed, float dt) {
  // Measured from the hero even while the camera looks at something else
  // (a gate's view point stands in the middle lane).
  glm::vec3 kept = followed;
  if (Modules::mainCharacter) {
    kept = Modules::mainCharacter->transform().position();
    // Moves the target to the hero's lane but keeps its sideways offset from the followed object.
    target.x = kept.x + (target.x - followed.x);
  }
  const float reach = SideReach(kept);
  if (reach < 0 || std::abs(position.x - target.x) <= reach) return;
  // Stops at the edge on the camera's own side: target 10, reach 1 and position 7 give 9.
  const float x = target.x + std::copysign(reach, position.x - target.x);
  // The transform still holds last frame's position, so this is the speed really moved; the next
  // smoothing step then continues from it instead of from the slower eased speed.
  if (dt > 0) velocityPoint.x = (x - transform().position().x) / dt;
  position.x = x;
}

void CameraController::Follow() {
  engine::Transform& followed = objectFollow->transform();
  const float dt = engine::Time::deltaTime();
  const glm::vec3 target = followed.position() + FollowOffset(followed.position().y);
  glm::vec3 position = engine::SmoothDamp::Step(transform().position(), target, velocityPoint, timeFollow, dt);
  KeepInSideReach(position, target, followed.position(), dt);
  transform().setPosition(position);
  const glm::vec3 targetAngles = followed.eulerAngles() + deltaAngle;
  // Starts from CurrentAngles rather than angles_, so a turn made by other code is eased out, not
  // overwritten at once.
  angles_ = engine::SmoothDamp::Step(CurrentAngles(), targetAngles, velocityRotate, timeFollow, dt);
  transform().setEulerAngles(angles_);
}

void CameraController::started() {
  // Before anyone's first frame, so a reset in the main controller's first
  // frame already finds the scene's value kept.
  originTimeFollow = timeFollow;
  allowFollow = true;
}

void CameraController::frame() {
  if (mesStartFollow && objectFollow && allowFollow) Follow();
}
