/*
 * Builds the camera's three animator states out of two fixed views. Two states hold a view still
 * with equal keys at both ends, and one moves between them, so the swing begins and ends exactly
 * where the held states stand. TriPlay starts the swing, its end leads to the run view, and
 * TriReset returns to the menu from any state.
 */
#include "game/content/scenes/CameraViewClips.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"

namespace {
using Keys = std::vector<engine::AnimationKey<glm::vec3>>;

std::shared_ptr<engine::AnimationClip> hold(const char* name, CameraView v, float length) {
  auto clip = std::make_shared<engine::AnimationClip>(name);
  clip->position("", {{0, v.point}, {length, v.point}}).rotationEuler("", {{0, v.angle}, {length, v.angle}});
  return clip;
}
}  // namespace

CameraView CameraViewClips::Menu() { return {{2.4f, 2.3f, 5.8f}, {11, 202, 0}}; }

CameraView CameraViewClips::Run() { return {{0, 6.2f, -8.8f}, {17, 0, 0}}; }

void CameraViewClips::AddStates(engine::Animator& animator) {
  const CameraView menu = Menu(), run = Run();
  auto swing = std::make_shared<engine::AnimationClip>("CameraPlay");
  // The middle key, at x 6.5, carries the camera round the hero's side instead of straight past
  // him.
  swing->position("", Keys{{0, menu.point}, {0.45f, {6.5f, 4.5f, -1.5f}}, {1.0f, run.point}},
                  engine::KeyInterpolation::Smooth);
  swing->rotationEuler("", Keys{{0, menu.angle}, {0.45f, {16, 275, 0}}, {1.0f, run.angle}},
                       engine::KeyInterpolation::Smooth);
  // Set on the last key, so the camera has reached the run view when the event fires.
  swing->event(1.0f, "StartMainGame");
  animator.addState("CameraMenu", hold("CameraMenu", menu, 1), engine::WrapMode::Loop)
      .addState("CameraPlay", swing)
      .addState("CameraMenuRun", hold("CameraMenuRun", run, 1), engine::WrapMode::Loop);
  animator.addTransition("CameraMenu", "CameraPlay", "TriPlay");
  animator.addExitTransition("CameraPlay", "CameraMenuRun");
  animator.addTransition(engine::Animator::kAnyState, "CameraMenu", "TriReset");
}
