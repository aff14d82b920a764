/*
 * Gives a dialog an animator with an open and a close clip, both scaling the panel at the given
 * path. The triggers work from any state, so a dialog can be closed while it is still opening.
 * Clip events call methods by name, which is why AddTo makes sure a DeactiveMessageBox is present.
 */
#include "game/content/screens/DialogAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/flow/DeactiveMessageBox.h"

namespace {
constexpr float kOpen = 0.22f;
constexpr float kClose = 0.15f;

engine::AnimationClipPtr openClip(const char* panel) {
  auto clip = std::make_shared<engine::AnimationClip>("DialogOpen");
  clip->scale(panel, {{0, {0.6f, 0.6f, 1}}, {kOpen * 0.7f, {1.06f, 1.06f, 1}}, {kOpen, {1, 1, 1}}},
              engine::KeyInterpolation::Smooth);
  clip->event(0.001f, "PlayAudioShow");
  return clip;
}

engine::AnimationClipPtr closeClip(const char* panel) {
  auto clip = std::make_shared<engine::AnimationClip>("DialogClose");
  clip->scale(panel, {{0, {1, 1, 1}}, {kClose, {0.6f, 0.6f, 1}}}, engine::KeyInterpolation::Smooth);
  clip->event(kClose, "DeactiveBox");
  // Slightly longer than the last key, so the event at 0.15 s falls inside the clip and not on its
  // very end.
  clip->setLength(kClose + 0.01f);
  return clip;
}
}  // namespace

void DialogAnimator::AddTo(engine::GameObject& dialog, const char* panel) {
  if (!dialog.getComponent<DeactiveMessageBox>()) dialog.addComponent<DeactiveMessageBox>();
  auto* animator = dialog.addComponent<engine::Animator>();
  animator->addState("Open", openClip(panel), engine::WrapMode::ClampForever)
      .addState("Close", closeClip(panel), engine::WrapMode::Once);
  animator->addTransition(engine::Animator::kAnyState, "Open", "TriOpen");
  animator->addTransition(engine::Animator::kAnyState, "Close", "TriClose");
  animator->setUpdateMode(engine::AnimationUpdateMode::UnscaledTime);
  // Without this a dialog hidden by its close clip could come back still in that state.
  animator->setKeepStateOnDisable(false);
}
