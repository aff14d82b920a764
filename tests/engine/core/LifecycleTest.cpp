/*
 * Objects and components are driven through creation, activation, frames, destruction, copying and
 * scene loads, and the order of the resulting calls is checked. A Recorder appends a tagged entry
 * to one shared list from each of its hooks, and the tests compare that list with the expected
 * sequence. Time moves only when a test runs the loop, so frame lengths are chosen to hold a known
 * number of steps. Handles show whether an object still exists, since they turn empty once it is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Loop;

// One list serves all Recorders, so the order of calls across objects can be compared too. SetUp
// empties it before each test.
std::vector<std::string> events;

class Recorder : public engine::Component {
 public:
  // The tag is read when a hook runs, so changing it after addComponent renames later entries but
  // not created and enabled.
  std::string tag = "r";
  int order = 0;
  int executionOrder() const override { return order; }

 protected:
  void created() override { events.push_back(tag + ":created"); }
  void enabled() override { events.push_back(tag + ":enabled"); }
  void disabled() override { events.push_back(tag + ":disabled"); }
  void started() override { events.push_back(tag + ":started"); }
  void step() override { events.push_back(tag + ":step"); }
  void frame() override { events.push_back(tag + ":frame"); }
  void lateFrame() override { events.push_back(tag + ":late"); }
  void destroyed() override { events.push_back(tag + ":destroyed"); }
};

class LifecycleTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events.clear();
  }
};

TEST_F(LifecycleTest, HooksRunInFrameOrderAndStartComesBeforeTheFirstStep) {
  GameObject* o = GameObject::create("A");
  o->addComponent<Recorder>();
  EXPECT_EQ(events, (std::vector<std::string>{"r:created", "r:enabled"}));  // inside the call
  events.clear();
  // A step lasts 0.02 s, so this frame holds exactly one.
  Loop::runFrame(0.02f);
  EXPECT_EQ(events, (std::vector<std::string>{"r:started", "r:step", "r:frame", "r:late"}));
}

TEST_F(LifecycleTest, ExecutionOrderSettlesTies) {
  GameObject* o = GameObject::create("A");
  auto* late = o->addComponent<Recorder>();
  late->tag = "late";
  // Both components were added with order 0, so this edit comes too late to count, and the one
  // added first still runs first.
  late->order = 100;
  GameObject* p = GameObject::create("B");
  auto* early = p->addComponent<Recorder>();
  early->tag = "early";
  // This frame also uses up the started calls, which leaves only frame and late entries for the
  // next one.
  Loop::runFrame(0.001f);  // a frame with no physics step
  events.clear();
  Loop::runFrame(0.001f);
  EXPECT_EQ(events, (std::vector<std::string>{"late:frame", "early:frame", "late:late", "early:late"}))
      << "order is read when the component is added; later edits of the field do not move it";
}

TEST_F(LifecycleTest, AncestorActivationDrivesEnableAndDisable) {
  GameObject* root = GameObject::create("Root");
  GameObject* mid = GameObject::create("Mid", &root->transform());
  GameObject* leaf = GameObject::create("Leaf", &mid->transform());
  leaf->addComponent<Recorder>();
  events.clear();

  root->setActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  // activeSelf keeps the object's own flag, while activeInHierarchy also depends on its ancestors.
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"r:disabled"}));

  events.clear();
  // Leaf is already disabled through Root, so switching Mid off must not report it a second time.
  mid->setActive(false);
  root->setActive(true);  // still hidden by Mid
  EXPECT_TRUE(events.empty());
  Loop::runFrame(0.02f);
  EXPECT_TRUE(events.empty()) << "inactive objects get no calls";

  mid->setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"r:enabled"}));
}

TEST_F(LifecycleTest, CreationWaitsForFirstActivation) {
  GameObject* o = GameObject::create("Hidden");
  // The object is inactive before the component is added, so both created and enabled are held
  // back until activation.
  o->setActive(false);
  o->addComponent<Recorder>();
  EXPECT_TRUE(events.empty());
  o->setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"r:created", "r:enabled"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndEmptiesHandles) {
  GameObject* o = GameObject::create("Doomed");
  GameObject* child = GameObject::create("Child", &o->transform());
  engine::Ref<Recorder> rec = child->addComponent<Recorder>();
  engine::Ref<GameObject> ref = o;
  events.clear();

  engine::Destroy(o);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  Loop::runFrame(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rec);
  // Only the last two entries are compared, since the frame may add others before the object goes:
  // disabled has to come right before destroyed.
  EXPECT_EQ(events.back(), "r:destroyed");
  EXPECT_EQ(events[events.size() - 2], "r:disabled");
}

TEST_F(LifecycleTest, DelayedDestroyWaitsOnScaledTime) {
  engine::Ref<GameObject> ref = GameObject::create("Later");
  engine::Destroy(ref.get(), 0.5f);
  // Only scaled time counts towards the 0.5 s: 0.4 s here, nothing during the paused second, then
  // 0.2 s more makes 0.6 s and the object goes.
  Loop::runSeconds(0.4f);
  EXPECT_TRUE(ref);
  engine::Time::setTimeScale(0);
  Loop::runSeconds(1.0f);
  EXPECT_TRUE(ref) << "a paused game does not run down the delay";
  engine::Time::setTimeScale(1);
  Loop::runSeconds(0.2f);
  EXPECT_FALSE(ref);
}

// A component holding handles into its own tree and out of it.
class Holder : public engine::Component {
 public:
  // One handle to an object, one to a transform and a vector of component handles point into the
  // tree, so redirection is checked for each kind and inside a container.
  engine::Ref<GameObject> inside;
  engine::Ref<engine::Transform> insideTransform;
  std::vector<engine::Ref<Recorder>> parts;
  engine::Ref<GameObject> outside;
  bool createdInCall = false;

 protected:
  void created() override { createdInCall = true; }
};

TEST_F(LifecycleTest, InstantiateRemapsHandlesInsideTheCopiedTree) {
  GameObject* outside = GameObject::create("World");
  GameObject* tmpl = GameObject::createTemplate("Hero");
  GameObject* bone = GameObject::create("Hand", &tmpl->transform());
  bone->transform().setLocalPosition({1, 2, 3});
  auto* part = bone->addComponent<Recorder>();
  auto* h = tmpl->addComponent<Holder>();
  h->inside = bone;
  h->insideTransform = &bone->transform();
  h->parts = {part};
  h->outside = outside;
  EXPECT_FALSE(h->createdInCall) << "templates get no calls";
  EXPECT_TRUE(events.empty());

  // The copy is placed at x = 10 under World, and the bone's local x of 1 puts it at 11 in the
  // check below.
  GameObject* copy = engine::Instantiate(*tmpl, glm::vec3(10, 0, 0), glm::vec3(0), &outside->transform());
  EXPECT_EQ(copy->name(), "Hero(Clone)");
  auto* ch = copy->getComponent<Holder>();
  ASSERT_NE(ch, nullptr);
  EXPECT_TRUE(ch->createdInCall);
  GameObject* copiedBone = &copy->transform().find("Hand")->gameObject();
  EXPECT_EQ(ch->inside.get(), copiedBone);
  EXPECT_EQ(ch->insideTransform.get(), &copiedBone->transform());
  ASSERT_EQ(ch->parts.size(), 1u);
  EXPECT_EQ(ch->parts[0].get(), copiedBone->getComponent<Recorder>());
  EXPECT_EQ(ch->outside.get(), outside) << "handles out of the tree stay as they are";
  EXPECT_EQ(h->inside.get(), bone) << "the template keeps its own";
  EXPECT_FLOAT_EQ(copiedBone->transform().position().x, 11.f);
  // The template's Recorder stayed silent, so these two entries come from the copied one alone.
  EXPECT_EQ(events, (std::vector<std::string>{"r:created", "r:enabled"}));
}

TEST_F(LifecycleTest, CopyOfAnInactiveTemplateRootStartsInactive) {
  GameObject* tmpl = GameObject::createTemplate("Panel");
  // The root's inactive flag is copied as well, so created waits until the copy is activated.
  tmpl->setActive(false);
  tmpl->addComponent<Recorder>();
  GameObject* copy = engine::Instantiate(*tmpl);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_TRUE(events.empty());
  copy->setActive(true);
  EXPECT_EQ(events.front(), "r:created");
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjects) {
  engine::Ref<GameObject> kept, dropped, built;
  // The builder runs later, during the load, and reports its object through the captured handle.
  engine::SceneManager::add("Next", [&] { built = GameObject::create("Built"); });
  kept = GameObject::create("Pool");
  engine::DontDestroyOnLoad(kept.get());
  dropped = GameObject::create("Loader");

  auto op = engine::SceneManager::loadSceneAsync("Next");
  Loop::runFrame(0.02f);
  // Loading takes more than one frame, and the old scene's objects stay until it is done.
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(dropped);
  // The limit of five frames makes a load that never finishes fail the check below instead of
  // looping for ever.
  for (int i = 0; i < 5 && !op->isDone; ++i) Loop::runFrame(0.02f);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(built);
  EXPECT_EQ(engine::SceneManager::activeScene(), "Next");
  EXPECT_EQ(GameObject::find("Built"), built.get());
}

TEST_F(LifecycleTest, ThreeSecondsAtSixtyFramesIsOneHundredFiftySteps) {
  GameObject::create("A")->addComponent<Recorder>();
  Loop::runSeconds(3.0f);
  // 3 s / 0.02 s gives 150 steps, while 3 s at 60 frames a second gives 180 frames.
  EXPECT_EQ(engine::Time::stepCount(), 150u);
  EXPECT_EQ(engine::Time::frameCount(), 180u);
  engine::Time::setTimeScale(0);
  Loop::runFrames(30);
  EXPECT_EQ(engine::Time::stepCount(), 150u) << "no steps while paused";
}

TEST_F(LifecycleTest, LongStallIsCappedNotReplayed) {
  Loop::setMaxStepsPerFrame(8);
  Loop::runFrame(2.0f);
  // A 2 s frame would need 100 steps, but the cap allows 8. The next frame runs just 1, which
  // shows that the other 92 were dropped and not saved up.
  EXPECT_EQ(Loop::stepsLastFrame(), 8);
  Loop::runFrame(0.02f);
  EXPECT_EQ(Loop::stepsLastFrame(), 1);
}

}  // namespace
