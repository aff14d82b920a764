/*
 * Checks when interface panels open, close, hide and leave, by stepping game time to just before
 * and just after each expected moment. The animators use clips that have a length but move
 * nothing, so only states, triggers and events matter. Panels that may be destroyed are watched
 * through a reference that turns false when the object goes.
 */
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/effects/AutoDisableMe.h"
#include "game/effects/DisableMe.h"
#include "game/effects/RunEffectPanel.h"

namespace {

engine::AnimationClipPtr still(const char* name, float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>(name);
  clip->setLength(seconds);
  return clip;
}

class PanelEffectsTest : public EffectsFixture {
 protected:
  engine::GameObject* panelWithAnimator() {
    auto* panel = engine::GameObject::create("Panel");
    auto* animator = panel->addComponent<engine::Animator>();
    animator->addState("Hidden", still("Hidden", 0.1f))
        .addState("Open", still("Open", 0.3f))
        .addState("Close", still("Close", 0.3f));
    // Either trigger works from any state, so a panel can close without having been opened.
    animator->addTransition(engine::Animator::kAnyState, "Open", "TriOpen");
    animator->addTransition(engine::Animator::kAnyState, "Close", "TriClose");
    return panel;
  }
};

TEST_F(PanelEffectsTest, AnEffectPanelOpensItselfAndIsGoneAfterItsRunTime) {
  engine::GameObject* panel = panelWithAnimator();
  panel->addComponent<RunEffectPanel>();
  engine::Ref<engine::GameObject> ref = panel;
  engine::Loop::runFrame(1 / 60.f);
  EXPECT_TRUE(panel->getComponent<engine::Animator>()->isInState("Open"));
  // With the first frame this makes about 1.02 s; the next wait brings it to about 1.17 s, past
  // the 1.1 s limit.
  wait(1.0f);
  EXPECT_TRUE(ref) << "still there before 1.1 s";
  wait(0.15f);
  EXPECT_FALSE(ref);
}

TEST_F(PanelEffectsTest, APanelThatDoesNotStartOpenStaysAndClosesOnRequest) {
  engine::GameObject* panel = panelWithAnimator();
  panel->addComponent<RunEffectPanel>()->startOpen = false;
  engine::Ref<engine::GameObject> ref = panel;
  // Well past the 1.1 s after which a panel that opened itself would be gone.
  wait(2);
  ASSERT_TRUE(ref);
  auto* animator = panel->getComponent<engine::Animator>();
  EXPECT_TRUE(animator->isInState("Hidden"));
  // The component is reached by method name, and the animator needs a frame to act on the trigger.
  panel->sendMessage("CallClose");
  engine::Loop::runFrame(1 / 60.f);
  EXPECT_TRUE(animator->isInState("Close"));
}

TEST_F(PanelEffectsTest, AnAnimationEventHidesThePanel) {
  auto* panel = engine::GameObject::create("Banner");
  panel->addComponent<DisableMe>();
  auto clip = std::make_shared<engine::AnimationClip>("Run");
  // The event calls the method by name on the animator's own object, so DisableMe must sit there
  // too. The checks fall at 0.25 s and 0.35 s, either side of it.
  clip->setLength(0.5f).event(0.3f, "DisableObjects");
  panel->addComponent<engine::Animator>()->addState("Run", clip);
  wait(0.25f);
  EXPECT_TRUE(panel->activeSelf());
  wait(0.1f);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PanelEffectsTest, AWaitingStandInHidesOnceThePictureArrives) {
  auto* avatar = engine::GameObject::create("Avatar");
  auto* image = avatar->addComponent<engine::Image>();
  auto* spinner = engine::GameObject::create("Spinner", &avatar->transform());
  // The spinner watches its parent's image but hides only itself.
  spinner->addComponent<AutoDisableMe>()->imageCheck = image;
  wait(0.5f);
  EXPECT_TRUE(spinner->activeSelf()) << "no picture yet";
  image->sprite.texture = std::make_shared<engine::Texture>(4, 4);
  wait(0.03f);
  EXPECT_FALSE(spinner->activeSelf());
}

}  // namespace
