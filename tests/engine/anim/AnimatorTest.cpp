/*
 * Drives an animator's state machine on a small dialog: a panel holding a frame, which holds a
 * title with an animated alpha. SetUp builds these objects and links four states, so that one
 * trigger opens the dialog, another closes it, and the end of a clip leads on by itself. The tests
 * set triggers or jump to a state, run frames of a chosen length through the loop, and read back
 * the animator, the transforms, the fader and the script's counters. The time scale is static
 * state, so TearDown sets it back to 1.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatedValueTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Stands in for a dialog's scripts: counts the clip events and hides the
// panel when its close animation is over, as dialogs do.
class PanelScript : public Component {
 public:
  void OpenDone() { ++opened; }
  void CloseDone() {
    ++closed;
    gameObject().setActive(false);
  }
  const MethodTable* methods() const override {
    // Built once, on the first call, so the returned pointer stays valid for later callers. Clip
    // events find their method by these strings, which must therefore match the names given to
    // event() in SetUp.
    static const auto table =
        MethodTable::of<PanelScript>({{"OpenDone", &PanelScript::OpenDone}, {"CloseDone", &PanelScript::CloseDone}});
    return &table;
  }
  int opened = 0;
  int closed = 0;
};

// An interface element with an animated alpha.
class Fader : public Component, public AnimatedValueTarget {
 public:
  bool setAnimatedValue(std::string_view channel, float value) override {
    if (channel != "alpha") return false;
    alpha = value;
    return true;
  }
  // Starts outside the 0 to 1 range of the Open clip's alpha track, so a value that was never
  // written can be told from an animated one.
  float alpha = -1.0f;
};

// Scales the animator's own object by the same factor on x, y and z, which is why scale() below
// needs to read x only. With zero seconds both keys sit at time 0, as for the Hidden state.
AnimationClipPtr clip(const char* name, float from, float to, float seconds) {
  auto c = std::make_shared<AnimationClip>(name);
  c->scale("", {{0.0f, glm::vec3(from)}, {seconds, glm::vec3(to)}});
  return c;
}

class AnimatorTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    panel = GameObject::create("Panel");
    GameObject* frame = GameObject::create("Frame", &panel->transform());
    title = GameObject::create("Title", &frame->transform());
    fader = title->addComponent<Fader>();
    script = panel->addComponent<PanelScript>();

    auto open = std::make_shared<AnimationClip>("Open");
    open->scale("", {{0.0f, glm::vec3(0.0f)}, {0.5f, glm::vec3(1.0f)}})
        .value("Frame/Title", "alpha", {{0.0f, 0.0f}, {0.5f, 1.0f}})
        .position("Frame/Title", {{0.0f, {0, -10, 0}}, {0.5f, {0, 0, 0}}})
        .event(0.5f, "OpenDone");
    auto close = std::make_shared<AnimationClip>("Close");
    close->scale("", {{0.0f, glm::vec3(1.0f)}, {0.25f, glm::vec3(0.0f)}}).event(0.25f, "CloseDone");

    animator = panel->addComponent<Animator>();
    animator->addState("Hidden", clip("Hidden", 0, 0, 0))
        .addState("Open", open)
        .addState("Shown", clip("Shown", 1, 1, 1), WrapMode::Loop)
        .addState("Close", close);
    // The trigger into Open works from any state, while the one into Close is taken from Shown.
    // The exit transitions need no trigger: they follow when the clip of their state ends.
    animator->addTransition(Animator::kAnyState, "Open", "TriOpen")
        .addExitTransition("Open", "Shown")
        .addTransition("Shown", "Close", "TriClose")
        .addExitTransition("Close", "Hidden");
  }
  void TearDown() override {
    Time::setTimeScale(1.0f);
    EngineTest::TearDown();
  }
  float scale() const { return panel->transform().localScale().x; }

  GameObject* panel = nullptr;
  GameObject* title = nullptr;
  Fader* fader = nullptr;
  PanelScript* script = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ADialogOpensAndClosesOnUnscaledTimeWhileThePauseHoldsTheGame) {
  Time::setTimeScale(0.0f);
  animator->setUpdateMode(AnimationUpdateMode::UnscaledTime);
  EXPECT_TRUE(animator->isInState("Hidden"));

  animator->setTrigger("TriOpen");
  // Half of the 0.5 s Open clip: scale and alpha reach 0.5, and y is half way from -10 to 0.
  Loop::runFrame(0.25f);
  EXPECT_TRUE(animator->isInState("Open")) << "a trigger is taken in the frame it is set";
  EXPECT_FALSE(animator->isTriggerSet("TriOpen"));
  EXPECT_NEAR(scale(), 0.5f, 1e-4f);
  EXPECT_NEAR(fader->alpha, 0.5f, 1e-4f) << "value tracks reach the child's components";
  EXPECT_NEAR(title->transform().localPosition().y, -5.0f, 1e-4f) << "tracks land on child paths";
  EXPECT_EQ(script->opened, 0);

  Loop::runFrame(0.25f);
  EXPECT_EQ(script->opened, 1) << "the event at the clip's end";
  EXPECT_TRUE(animator->isInState("Shown")) << "the clip's end leads on";
  Loop::runFrames(10, 0.25f);
  EXPECT_EQ(script->opened, 1);
  EXPECT_TRUE(animator->isInState("Shown"));

  animator->setTrigger("TriClose");
  Loop::runFrame(0.1f);
  EXPECT_TRUE(animator->isInState("Close"));
  // 0.1 + 0.2 = 0.3 s passes the event at 0.25 s, whose handler switches the panel off.
  Loop::runFrame(0.2f);
  EXPECT_EQ(script->closed, 1);
  EXPECT_FALSE(panel->activeSelf()) << "the close event hid the panel";
  EXPECT_EQ(Time::time(), 0.0f) << "game time never moved";
}

TEST_F(AnimatorTest, OnScaledTimeEverythingWaitsForThePauseToEnd) {
  Time::setTimeScale(0.0f);
  animator->setTrigger("TriOpen");
  Loop::runFrames(30, 0.1f);
  EXPECT_TRUE(animator->isInState("Hidden"));
  EXPECT_TRUE(animator->isTriggerSet("TriOpen"));
  EXPECT_EQ(script->opened, 0);

  Time::setTimeScale(1.0f);
  // 0.6 s in all, enough for the waiting trigger to be taken and the 0.5 s clip to finish.
  Loop::runFrames(6, 0.1f);
  EXPECT_TRUE(animator->isInState("Shown"));
  EXPECT_EQ(script->opened, 1);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndUnknownNamesAreLogged) {
  // The second argument is a fraction of the clip: 0.5 starts at 0.25 s, and 0.125 s more gives
  // 0.375 / 0.5 = 0.75.
  animator->play("Open", 0.5f);
  EXPECT_TRUE(animator->isInState("Open"));
  Loop::runFrame(0.125f);
  EXPECT_NEAR(scale(), 0.75f, 1e-4f) << "started half way through the clip";

  LogCapture capture;
  animator->play("Nowhere");
  animator->setTrigger("");
  EXPECT_TRUE(animator->isInState("Open"));
  EXPECT_TRUE(capture.contains("no state \"Nowhere\""));
  EXPECT_TRUE(capture.contains("needs a name"));
}

TEST_F(AnimatorTest, SwitchingOffForgetsStateAndTriggers) {
  animator->setTrigger("TriOpen");
  Loop::runFrames(6, 0.1f);
  ASSERT_TRUE(animator->isInState("Shown"));
  animator->setTrigger("TriClose");
  panel->setActive(false);
  panel->setActive(true);
  EXPECT_TRUE(animator->isInState("Hidden"));
  EXPECT_FALSE(animator->isTriggerSet("TriClose")) << "a stale close must not hit the next opening";

  // With this set, the state picked by play() must outlast being disabled, where the default above
  // went back to Hidden.
  animator->setKeepStateOnDisable(true);
  animator->play("Shown");
  animator->setEnabled(false);
  animator->setEnabled(true);
  EXPECT_TRUE(animator->isInState("Shown"));
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnChildren) {
  GameObject* copy = Instantiate(*panel);
  auto* copied = copy->getComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  // Looked up below the copy, because the fixture's fader belongs to the original panel.
  auto* copiedFader = copy->transform().find("Frame/Title")->gameObject().getComponent<Fader>();
  copied->setTrigger("TriOpen");
  Loop::runFrame(0.25f);
  EXPECT_TRUE(copied->isInState("Open"));
  EXPECT_TRUE(animator->isInState("Hidden"));
  EXPECT_NEAR(copiedFader->alpha, 0.5f, 1e-4f);
  EXPECT_EQ(fader->alpha, -1.0f) << "the original's child is left alone";
}

}  // namespace
}  // namespace engine
