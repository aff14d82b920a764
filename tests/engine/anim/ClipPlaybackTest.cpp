/*
 * Tests the playback clock of a single clip without any game objects. A clip with events at 0, 0.5
 * and 1 second is advanced by given steps, and the events handed to the callback are compared with
 * the expected names in order.
 */
#include "engine/anim/ClipPlayback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

AnimationClipPtr clipWithEvents() {
  auto c = std::make_shared<AnimationClip>("Steps");
  c->event(0.0f, "Start").event(0.5f, "Mid").event(1.0f, "End");
  return c;
}

std::vector<std::string> advanceAll(ClipPlayback& p, std::initializer_list<float> steps) {
  std::vector<std::string> fired;
  for (float dt : steps)
    p.advance(dt, [&](const AnimationEvent& e) {
      fired.push_back(e.method);
      return true;
    });
  return fired;
}

TEST(ClipPlaybackTest, EventsFireOncePerPass) {
  using Names = std::vector<std::string>;
  // In the third case 1.8 s of looping crosses the end once: End and the next lap's Start come in
  // the same step, then Mid at 1.5 s.
  struct Case {
    WrapMode wrap;
    std::initializer_list<float> steps;
    Names fired;
  } cases[] = {
      {WrapMode::Once, {0.25f, 0.25f, 0.25f, 0.5f, 0.5f}, {"Start", "Mid", "End"}},
      {WrapMode::ClampForever, {0.6f, 0.6f, 0.6f}, {"Start", "Mid", "End"}},
      {WrapMode::Loop, {0.6f, 0.6f, 0.6f}, {"Start", "Mid", "End", "Start", "Mid"}},
      // One long frame over two laps still delivers each lap's events in order.
      {WrapMode::Loop, {2.25f}, {"Start", "Mid", "End", "Start", "Mid", "End", "Start"}},
  };
  for (const Case& c : cases) {
    ClipPlayback p(clipWithEvents(), c.wrap, 1.0f);
    EXPECT_EQ(advanceAll(p, c.steps), c.fired) << static_cast<int>(c.wrap);
  }
}

TEST(ClipPlaybackTest, SpeedScalesTimeAndOnceEndsAtTheEnd) {
  ClipPlayback p(clipWithEvents(), WrapMode::Once, 2.0f);
  advanceAll(p, {0.3f});
  EXPECT_FLOAT_EQ(p.time(), 0.6f);
  EXPECT_FALSE(p.ended());
  // 0.6 + 0.3 * 2 would be 1.2, but the time is held at the clip's end.
  advanceAll(p, {0.3f});
  EXPECT_FLOAT_EQ(p.time(), 1.0f);
  EXPECT_TRUE(p.ended());
  p.rewind();
  EXPECT_EQ(advanceAll(p, {0.1f}), std::vector<std::string>{"Start"}) << "a rewound clip starts afresh";
}

TEST(ClipPlaybackTest, AReceiverCanStopTheRestOfTheEvents) {
  ClipPlayback p(clipWithEvents(), WrapMode::Once, 1.0f);
  int calls = 0;
  // The step covers all three events. The callback returns true for the first and false for the
  // second, so End is never delivered.
  p.advance(2.0f, [&](const AnimationEvent&) { return ++calls < 2; });
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine
