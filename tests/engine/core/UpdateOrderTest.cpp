// What a frame runs and in which order when hooks change the scene under it:
// objects and components added, destroyed, activated, deactivated, enabled,
// disabled and reparented from inside another component's hooks. The world
// keeps only the components that run in its per-frame walk, so each of these
// must come out exactly as if every component were looked at every frame.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Loop.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Loop;
using Trace = std::vector<std::string>;

// Shared by all the probe components below, so the order of entries shows how hooks of different
// components interleave.
Trace events;
bool armed = false;  // actions wait until the scene has run its first frame

// Records every hook; a hook may carry an action that edits the scene.
class Actor : public engine::Component {
 public:
  explicit Actor(std::string t = "?", int o = 0) : tag(std::move(t)), order(o) {}
  std::string tag;
  int order;                                        // read once, when the component is added
  std::map<std::string, std::function<void()>> on;  // hook name → action, run once
  int executionOrder() const override { return order; }

 protected:
  void created() override { note("created"); }
  void enabled() override { note("enabled"); }
  void disabled() override { note("disabled"); }
  void started() override { note("started"); }
  void step() override { note("step"); }
  void frame() override { note("frame"); }
  void lateFrame() override { note("late"); }
  void destroyed() override { note("destroyed"); }

 private:
  // The entry is written before the action runs, so hooks that the action triggers at once are
  // listed after the hook that caused them. In "a:frame, a:disabled" the second entry comes from
  // inside the first hook.
  void note(const std::string& hook) {
    events.push_back(tag + ":" + hook);
    auto it = on.find(hook);
    // While unarmed the hook is still recorded but its action stays in the map, so the warm-up
    // frame cannot use it up.
    if (!armed || it == on.end()) return;
    // The action is moved out and its entry erased before the call, because the action may
    // re-enter note() on this same actor or add entries to the map. The iterator is not used after
    // that point, and a hook that fires again finds no action.
    auto action = std::move(it->second);
    on.erase(it);
    action();
  }
};

// Runs only frame(): the walk must not confuse it with a component that has
// every hook, nor skip its start.
class FrameOnly : public engine::Component {
 public:
  std::string tag = "?";

 protected:
  void started() override { events.push_back(tag + ":started"); }
  void frame() override { events.push_back(tag + ":frame"); }
};

// Has no per-frame hook at all, only a start.
class StartOnly : public engine::Component {
 public:
  std::string tag = "?";

 protected:
  void started() override { events.push_back(tag + ":started"); }
};

// Holds plain pointers by tag and destroys nothing itself. Actions capture the scene by reference,
// so it has to outlive the frame in which they run. A tag used twice would replace the earlier
// pointer.
struct Scene {
  std::map<std::string, GameObject*> objects;
  std::map<std::string, Actor*> actors;

  // The order goes in through the constructor because setting it after addComponent would come too
  // late to affect sorting. Without a parent the object becomes a root.
  Actor* actor(const std::string& tag, GameObject* parent = nullptr, int order = 0) {
    GameObject* o = GameObject::create(tag, parent ? &parent->transform() : nullptr);
    Actor* a = o->addComponent<Actor>(tag, order);
    objects[tag] = o;
    actors[tag] = a;
    return a;
  }
  // An object without an Actor leaves no trace of its own, which makes it useful as a silent
  // parent or switch.
  GameObject* empty(const std::string& name) { return objects[name] = GameObject::create(name); }
};

struct Case {
  const char* name;
  std::function<void(Scene&)> build;  // the scene and the actions its hooks take
  Trace expected;                     // the second frame (the actions' frame), without a physics step
};

class UpdateOrderTest : public engine::testing::EngineTest {
 protected:
  // The trace and the flag are globals that outlive a test, so both are put back before the next
  // one starts.
  void SetUp() override {
    EngineTest::SetUp();
    events.clear();
    armed = false;
  }
};

// Too short to trigger a physics step: 0.04 makes two steps in a test below, while two frames of
// this length add up to 0.002.
const float kNoStep = 0.001f;

TEST_F(UpdateOrderTest, AwkwardEditsDuringAFrame) {
  // In the expected traces the frame pass visits all running components before the late pass
  // begins, and hooks of destroyed objects come last. Unless a row gives orders, components run in
  // creation order. Hooks caused by switching something on or off appear right where the action
  // made the call.
  const std::vector<Case> cases = {
      {"an object destroyed by an earlier one still runs to the end of the frame",
       [](Scene& s) {
         s.actor("a");
         s.actor("b");
         // Destroying an object is deferred: b still gets its frame and late frame, then disabled
         // and destroyed follow after the late pass.
         s.actors["a"]->on["frame"] = [&s] { engine::Destroy(s.objects["b"]); };
       },
       {"a:frame", "b:frame", "a:late", "b:late", "b:disabled", "b:destroyed"}},
      {"a component destroyed on its own stops at once",
       [](Scene& s) {
         s.actor("a");
         s.actor("b");
         // Here the target is the component, not its object. It loses its remaining turns
         // immediately, yet its disabled and destroyed hooks still wait until after the late pass.
         s.actors["a"]->on["frame"] = [&s] { engine::Destroy(s.actors["b"]); };
       },
       {"a:frame", "a:late", "b:disabled", "b:destroyed"}},
      {"destroying itself during its frame finishes the frame",
       [](Scene& s) {
         s.actor("a");
         s.actor("b");
         s.actors["a"]->on["frame"] = [&s] { engine::Destroy(s.objects["a"]); };
       },
       {"a:frame", "b:frame", "a:late", "b:late", "a:disabled", "a:destroyed"}},
      {"a later object activated by an earlier one runs in the same pass",
       [](Scene& s) {
         s.actor("a");
         // The object is active while the component is added, so created has already run during
         // the build. Switching it off before the first frame postpones started, which is why the
         // second frame shows it.
         s.actor("b")->gameObject().setActive(false);
         // The enabled hook runs inside setActive, while started waits until the pass reaches b
         // and comes right before its first frame.
         s.actors["a"]->on["frame"] = [&s] { s.objects["b"]->setActive(true); };
       },
       {"a:frame", "b:enabled", "b:started", "b:frame", "a:late", "b:late"}},
      {"an earlier object activated by a later one waits for the next pass",
       [](Scene& s) {
         s.actor("a")->gameObject().setActive(false);
         s.actor("b");
         // The pass is already beyond a's place when b wakes it, so a misses this frame hook. Its
         // start then comes in the late pass, ahead of its late hook.
         s.actors["b"]->on["frame"] = [&s] { s.objects["a"]->setActive(true); };
       },
       {"b:frame", "a:enabled", "a:started", "a:late", "b:late"}},
      {"deactivating itself during its frame skips its late frame",
       [](Scene& s) {
         s.actor("a");
         s.actor("b");
         // The disabled hook runs inside a's own frame hook, before b gets its turn.
         s.actors["a"]->on["frame"] = [&s] { s.objects["a"]->setActive(false); };
       },
       {"a:frame", "a:disabled", "b:frame", "b:late"}},
      {"deactivated and activated again in the same frame keeps its place",
       [](Scene& s) {
         s.actor("a");
         s.actor("b");
         s.actor("c");
         // Both calls take effect at once, giving b:disabled and b:enabled before b's turn. It
         // must stay between a and c without running twice, and started does not repeat.
         s.actors["a"]->on["frame"] = [&s] {
           s.objects["b"]->setActive(false);
           s.objects["b"]->setActive(true);
         };
       },
       {"a:frame", "b:disabled", "b:enabled", "b:frame", "c:frame", "a:late", "b:late", "c:late"}},
      {"reactivated after its turn has passed waits for the next pass",
       [](Scene& s) {
         s.actor("a");
         s.actor("b");
         s.actors["a"]->on["frame"] = [&s] { s.objects["a"]->setActive(false); };
         // By now a's place in the frame pass is behind b, so a gets no second frame. In the late
         // pass it is again ahead of b.
         s.actors["b"]->on["frame"] = [&s] { s.objects["a"]->setActive(true); };
       },
       {"a:frame", "a:disabled", "b:frame", "a:enabled", "a:late", "b:late"}},
      {"a parent deactivated mid-frame silences its whole tree",
       [](Scene& s) {
         s.actor("a");
         GameObject* p = s.empty("p");
         s.actor("b", p);
         // c hangs below b, so switching p has to reach two levels down, and the parent's hook
         // comes before the child's.
         s.actor("c", s.objects["b"]);
         s.actors["a"]->on["frame"] = [p] { p->setActive(false); };
       },
       {"a:frame", "b:disabled", "c:disabled", "a:late"}},
      {"a parent activated mid-frame wakes its tree in tree order",
       [](Scene& s) {
         s.actor("a");
         GameObject* p = s.empty("p");
         s.actor("b", p);
         s.actor("c", s.objects["b"]);
         // Switched off before the first frame, so b and c have not started when the action wakes
         // them.
         p->setActive(false);
         // The whole tree is enabled inside this call before anything starts. After that b starts
         // and runs its frame before c starts, so starts are not batched.
         s.actors["a"]->on["frame"] = [p] { p->setActive(true); };
       },
       {"a:frame", "b:enabled", "c:enabled", "b:started", "b:frame", "c:started", "c:frame", "a:late", "b:late",
        "c:late"}},
      {"a component disabled by an earlier one is skipped; enabled again it runs",
       [](Scene& s) {
         s.actor("a");
         s.actor("b");
         s.actor("c");
         s.actors["a"]->on["frame"] = [&s] { s.actors["b"]->setEnabled(false); };
         // When c enables b again, b's turn in the frame pass is over, so only the late pass picks
         // it up.
         s.actors["c"]->on["frame"] = [&s] { s.actors["b"]->setEnabled(true); };
       },
       {"a:frame", "b:disabled", "c:frame", "b:enabled", "a:late", "b:late", "c:late"}},
      {"moved under an inactive parent it stops; moved back it runs",
       [](Scene& s) {
         s.actor("a");
         GameObject* hidden = s.empty("hidden");
         hidden->setActive(false);
         s.actor("b");
         // Reparenting alone switches b off, because its new parent is inactive; nobody calls
         // setActive on b.
         s.actors["a"]->on["frame"] = [&s, hidden] { s.objects["b"]->transform().setParent(&hidden->transform()); };
         // This runs in a's late hook, before b's turn in the late pass, so b is enabled in time
         // for its own late hook.
         s.actors["a"]->on["late"] = [&s] { s.objects["b"]->transform().setParent(nullptr); };
       },
       {"a:frame", "b:disabled", "a:late", "b:enabled", "b:late"}},
      {"a component added during a frame starts before the late frame of the same frame",
       [](Scene& s) {
         s.actor("a");
         s.actor("b");
         // Unlike an object that is activated mid-pass, a new component does not join the running
         // pass. Its created and enabled hooks run inside addComponent, and started waits for the
         // late pass.
         s.actors["a"]->on["frame"] = [&s] { s.objects["b"]->addComponent<Actor>("n"); };
       },
       {"a:frame", "n:created", "n:enabled", "b:frame", "a:late", "b:late", "n:started", "n:late"}},
      {"a copy made during a frame joins at the late frame",
       [](Scene& s) {
         s.actor("a");
         // The template's own component never appears in the trace; the single set of "t" entries
         // belongs to the copy, which carries the tag over.
         GameObject* tmpl = GameObject::createTemplate("T");
         tmpl->addComponent<Actor>("t");
         s.actors["a"]->on["frame"] = [tmpl] { engine::Instantiate(*tmpl); };
       },
       {"a:frame", "t:created", "t:enabled", "a:late", "t:started", "t:late"}},
      {"deactivating itself in its start skips its frame",
       [](Scene& s) {
         s.actor("a");
         s.actor("b")->gameObject().setActive(false);
         s.actors["a"]->on["frame"] = [&s] {
           // Planted just before b wakes, so it fires in b's first start. The pass has to check b
           // again after started, or b:frame would follow although b is already off.
           s.actors["b"]->on["started"] = [&s] { s.objects["b"]->setActive(false); };
           s.objects["b"]->setActive(true);
         };
       },
       {"a:frame", "b:enabled", "b:started", "b:disabled", "a:late"}},
      {"a component disabled before its first activation is created but never runs",
       [](Scene& s) {
         s.actor("a");
         GameObject* o = s.empty("o");
         o->setActive(false);
         // The object is inactive when the component is added, so created waits for the first
         // activation. Being disabled then holds back enabled and started as well.
         o->addComponent<Actor>("b")->setEnabled(false);
         s.actors["a"]->on["frame"] = [o] { o->setActive(true); };
       },
       {"a:frame", "b:created", "a:late"}},
      {"execution order wins over creation order also for a late joiner",
       [](Scene& s) {
         s.actor("a", nullptr, 5);
         s.actor("b", nullptr, 0)->gameObject().setActive(false);
         s.actor("c", nullptr, 10);
         // With order 0, b belongs before a, whose order is 5, so its place in the frame pass has
         // gone by. The late pass then runs b, a, c, with b's start first.
         s.actors["a"]->on["frame"] = [&s] { s.objects["b"]->setActive(true); };
       },
       {"a:frame", "b:enabled", "c:frame", "b:started", "b:late", "a:late", "c:late"}},
      {"components with only some hooks start in the pass where they first run",
       [](Scene& s) {
         s.actor("a");
         GameObject* o = s.empty("o");
         o->setActive(false);
         o->addComponent<FrameOnly>()->tag = "f";
         // It has no frame hook, yet its start still comes in the frame pass, in its place after
         // the other component. Neither of the two shows up in the late pass.
         o->addComponent<StartOnly>()->tag = "s";
         s.actors["a"]->on["frame"] = [o] { o->setActive(true); };
       },
       {"a:frame", "f:started", "f:frame", "s:started", "a:late"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one test body, so the process state is reset here to keep objects of one row
    // out of the next.
    tramble::testing::ResetProcess();
    Scene scene;
    armed = false;
    c.build(scene);
    // Unarmed warm-up frame: it gets the starts of active components out of the way, and clearing
    // the trace afterwards leaves just the second frame to compare.
    Loop::runFrame(kNoStep);
    events.clear();
    armed = true;
    Loop::runFrame(kNoStep);
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(UpdateOrderTest, StepsRunBeforeFrameAndSkipWhatAStepTurnedOff) {
  Scene s;
  s.actor("a");
  s.actor("b");
  Loop::runFrame(kNoStep);
  events.clear();
  armed = true;
  // The action is used up in the first step, before b's turn, so b never steps. The second step
  // then records a plain a:step.
  s.actors["a"]->on["step"] = [&s] { s.objects["b"]->setActive(false); };
  Loop::runFrame(0.04f);  // two physics steps
  EXPECT_EQ(events, (Trace{"a:step", "b:disabled", "a:step", "a:frame", "a:late"}));
}

TEST_F(UpdateOrderTest, PooledObjectsCycledManyTimesRunOnceEachWhileActive) {
  // The track recycles pooled segments: each is switched off and on again
  // many times, and must come back exactly once in the walk each time.
  Scene s;
  std::vector<FrameOnly*> pool;
  for (int i = 0; i < 6; ++i) {
    GameObject* o = GameObject::create("pooled");
    FrameOnly* f = o->addComponent<FrameOnly>();
    f->tag = std::to_string(i);
    // Switched off before any frame has run, so the start is still pending when a round first
    // activates it.
    o->setActive(false);
    pool.push_back(f);
  }
  Loop::runFrame(kNoStep);
  std::map<std::string, int> starts;
  for (int round = 0; round < 20; ++round) {
    // The pattern shifts each round: round 0 switches off 0 and 3, round 1 switches off 2 and 5.
    for (int i = 0; i < 6; ++i) pool[i]->gameObject().setActive((i + round) % 3 != 0);
    // In round 3 this turns object 3 back on right after the line above turned it off. In round 1
    // object 1 is already on, so a repeated call must not enter it twice.
    if (round % 2) pool[round % 6]->gameObject().setActive(true);
    events.clear();
    Loop::runFrame(kNoStep);
    Trace frames, expected;
    for (const std::string& e : events)
      if (e.ends_with(":frame"))
        frames.push_back(e);
      else if (e.ends_with(":started"))
        ++starts[e];
    // Built in creation order from what is active now, so comparing whole lists catches a missing,
    // doubled or misplaced component.
    for (int i = 0; i < 6; ++i)
      if (pool[i]->gameObject().activeInHierarchy()) expected.push_back(std::to_string(i) + ":frame");
    EXPECT_EQ(frames, expected) << "round " << round;
  }
  // The counts add up over all 20 rounds, so a start repeated after a later activation would show
  // as 2.
  for (const auto& [name, count] : starts) EXPECT_EQ(count, 1) << name;
}

TEST_F(UpdateOrderTest, AFrameWalksOnlyTheComponentsThatRun) {
  // A pool of 200 objects, 20 in use: the walk must not grow with the pool,
  // and components without per-frame hooks drop out after their first frame.
  std::vector<GameObject*> pool;
  for (int i = 0; i < 200; ++i) {
    GameObject* o = GameObject::create("pooled");
    o->addComponent<FrameOnly>()->tag = "f";
    o->addComponent<StartOnly>()->tag = "s";
    // The first 20 objects stay active with two components apiece, which makes the 40 unstarted
    // ones expected below.
    o->setActive(i < 20);
    pool.push_back(o);
  }
  // Asks for the current world on each call, so the check after World::reset() does not rely on a
  // world looked up earlier.
  auto walks = [] { return engine::World::current().walks(); };
  EXPECT_EQ(walks().unstarted, 40u);
  Loop::runFrame(0.02f);
  EXPECT_EQ(walks().unstarted, 0u);
  // Of the 40 started components only the 20 with a frame hook remain in this walk.
  EXPECT_EQ(walks().frame, 20u);
  EXPECT_EQ(walks().step, 0u);
  EXPECT_EQ(walks().lateFrame, 0u);

  for (int i = 0; i < 20; ++i) pool[i]->setActive(false);
  // 30 fresh objects with two components apiece give the 60 entries checked next; the 20 just
  // switched off add none.
  for (int i = 100; i < 130; ++i) pool[i]->setActive(true);
  EXPECT_EQ(walks().frame, 60u) << "not yet started: every hook is walked once";
  Loop::runFrame(0.02f);
  EXPECT_EQ(walks().frame, 30u);
  EXPECT_EQ(walks().step + walks().lateFrame + walks().unstarted, 0u);

  // Takes the even indices from 100 to 128, 15 objects. With 101 disabled below, 30 - 15 - 1
  // leaves 14.
  for (int i = 100; i < 130; i += 2) engine::Destroy(pool[i]);
  pool[101]->getComponent<FrameOnly>()->setEnabled(false);
  Loop::runFrame(0.02f);
  EXPECT_EQ(walks().frame, 14u);
  engine::World::reset();
  EXPECT_EQ(walks().frame, 0u);
}

}  // namespace
