/*
 * Delayed calls, repeating calls and coroutine routines are run on a component and checked against
 * simulated time. Calls are made by name through a method table, while routines suspend on a wait
 * and are resumed by the loop. The fixture puts one Timers component on a fresh object, and its
 * counters and trace show what ran and in which order. Both kinds of work follow scaled time
 * unless a wait asks for unscaled time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Loop;

class Timers : public engine::Component {
 public:
  int ticks = 0, beeps = 0;
  std::vector<std::string> trace;
  bool ready = false;

  const engine::MethodTable* methods() const override {
    // Delayed calls and messages find their method by these names, and a name not listed here
    // cannot be reached.
    static const auto table = engine::MethodTable::of<Timers>({{"Tick", &Timers::Tick}, {"Beep", &Timers::Beep}});
    return &table;
  }
  void Tick() { ++ticks; }
  void Beep() { ++beeps; }

  // One routine passes through several kinds of wait and a nested routine, leaving a trace entry
  // after each, so the trace shows how far it got.
  engine::Routine Sequence() {
    trace.push_back("begin");
    co_await engine::WaitSeconds{0.5f};
    trace.push_back("after 0.5s");
    co_await engine::NextFrame{};
    trace.push_back("next frame");
    co_await Child();
    trace.push_back("child done");
    co_await engine::WaitUntil{[this] { return ready; }};
    trace.push_back("ready");
  }
  engine::Routine Child() {
    trace.push_back("child");
    co_await engine::NextStep{};
    trace.push_back("child step");
  }
  engine::Routine Forever() {
    for (;;) {
      // The count rises before the wait, so merely starting the routine already adds one.
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
  engine::Routine Unscaled() {
    co_await engine::WaitSecondsUnscaled{0.3f};
    trace.push_back("unscaled");
  }
};

class SchedulingTest : public engine::testing::EngineTest {
 protected:
  Timers* t = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    t = GameObject::create("Clock")->addComponent<Timers>();
  }
};

TEST_F(SchedulingTest, DelayedCallFiresOnceAfterItsDelay) {
  t->callLater("Tick", 0.5f);
  EXPECT_TRUE(t->isCallPending("Tick"));
  // 0.45 s is short of the delay, and the next 0.1 s brings the total to 0.55 s, past it.
  Loop::runSeconds(0.45f);
  EXPECT_EQ(t->ticks, 0);
  Loop::runSeconds(0.1f);
  EXPECT_EQ(t->ticks, 1);
  EXPECT_FALSE(t->isCallPending("Tick"));
  Loop::runSeconds(1);
  EXPECT_EQ(t->ticks, 1);
}

TEST_F(SchedulingTest, DelayedCallsFreezeAtTimeScaleZeroAndFireOnInactiveObjects) {
  t->callLater("Tick", 0.2f);
  engine::Time::setTimeScale(0);
  Loop::runSeconds(1);
  EXPECT_EQ(t->ticks, 0);
  engine::Time::setTimeScale(1);
  // Deactivating the object does not cancel a pending call, unlike a routine, which stops.
  t->gameObject().setActive(false);
  Loop::runSeconds(0.3f);
  EXPECT_EQ(t->ticks, 1);
}

TEST_F(SchedulingTest, RepeatingCallsAndCancelling) {
  t->callRepeating("Tick", 0.1f, 0.1f);
  t->callLater("Beep", 0.25f);
  Loop::runSeconds(0.35f);
  // The first call comes at 0.1 s and repeats follow at 0.2 and 0.3 s, so 0.35 s holds three, and
  // the single beep at 0.25 s.
  EXPECT_EQ(t->ticks, 3);
  EXPECT_EQ(t->beeps, 1);
  t->cancelCall("Tick");
  Loop::runSeconds(0.5f);
  EXPECT_EQ(t->ticks, 3);

  t->callLater("Tick", 0.1f);
  t->callLater("Beep", 0.1f);
  t->cancelAllCalls();
  // Without a name, the question covers all pending calls of the component.
  EXPECT_FALSE(t->isCallPending());
  Loop::runSeconds(0.5f);
  EXPECT_EQ(t->ticks, 3);
  EXPECT_EQ(t->beeps, 1);
}

TEST_F(SchedulingTest, UnknownMethodIsLoggedNotFatal) {
  engine::LogCapture log;
  t->callLater("NoSuchMethod", 0);
  // The delay is 0, so a single frame is enough to reach the lookup.
  Loop::runFrame(0.02f);
  EXPECT_TRUE(log.contains("NoSuchMethod"));
}

TEST_F(SchedulingTest, RoutineWaitsNestsAndResumes) {
  t->startRoutine(t->Sequence());
  EXPECT_EQ(t->trace, (std::vector<std::string>{"begin"})) << "runs to its first wait inside the call";
  Loop::runSeconds(0.4f);
  EXPECT_EQ(t->trace.size(), 1u);
  while (t->trace.size() == 1) Loop::runFrame(1 / 60.f);
  EXPECT_EQ(t->trace.back(), "after 0.5s");
  // A wait ends on a frame boundary, so the time may be off by up to one frame.
  EXPECT_NEAR(engine::Time::time(), 0.5f, 1 / 60.f);
  // A frame of 1/60 s is shorter than a 0.02 s step, so a single frame may hold no step. Three
  // frames leave room for the next-frame wait and then for the child's step.
  Loop::runFrames(3);
  EXPECT_EQ(t->trace,
            (std::vector<std::string>{"begin", "after 0.5s", "next frame", "child", "child step", "child done"}));
  t->ready = true;
  Loop::runFrame(1 / 60.f);
  EXPECT_EQ(t->trace.back(), "ready");
}

TEST_F(SchedulingTest, RoutinesStopWhenTheObjectIsDeactivatedOrDestroyed) {
  auto h = t->startRoutine(t->Forever());
  Loop::runFrames(3);
  // One tick inside startRoutine and one in each of three frames makes 4.
  EXPECT_EQ(t->ticks, 4);
  t->gameObject().setActive(false);
  EXPECT_FALSE(h.isRunning());
  t->gameObject().setActive(true);
  Loop::runFrames(3);
  EXPECT_EQ(t->ticks, 4) << "reactivation does not restart a stopped routine";

  // Forever never returns by itself, so destroying the object has to end it while it is suspended.
  t->startRoutine(t->Forever());
  engine::Destroy(&t->gameObject());
  Loop::runFrames(3);  // no use-after-free under the sanitizers
}

TEST_F(SchedulingTest, UnscaledWaitRunsWhilePaused) {
  engine::Time::setTimeScale(0);
  t->startRoutine(t->Unscaled());
  // 0.35 s of real frame time passes the 0.3 s wait although scaled time stands still.
  Loop::runSeconds(0.35f);
  EXPECT_EQ(t->trace, (std::vector<std::string>{"unscaled"}));
}

TEST_F(SchedulingTest, StartingOnAnInactiveObjectIsRefused) {
  t->gameObject().setActive(false);
  engine::LogCapture log;
  auto h = t->startRoutine(t->Forever());
  EXPECT_FALSE(h.isRunning());
  // Forever counts before its first wait, so 0 proves that its body never began.
  EXPECT_EQ(t->ticks, 0);
}

TEST_F(SchedulingTest, MessagesReachNamedHandlers) {
  t->gameObject().sendMessage("Beep");
  t->gameObject().sendMessage("Unheard");
  EXPECT_EQ(t->beeps, 1);
}

}  // namespace
