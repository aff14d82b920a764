/*
 * Pushes raw input events into the queue, runs frames and checks what the Input queries then
 * report. Events pushed before runFrame show up in that frame, so pushes and frames have to
 * alternate to spread a gesture over time. One test reads the state from inside a component's
 * frame hook, while the others query it after the frame has run.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "tests/support/EngineTest.h"

namespace {

// Records what a game component sees of the pointer each frame.
class PointerProbe : public engine::Component {
 public:
  std::vector<std::string> seen;

 protected:
  // The pointer branches exclude one another and a press wins, so a frame with both press and
  // release would be noted as "down" only. An idle frame adds nothing. Coordinates are cut to
  // whole numbers.
  void frame() override {
    glm::vec2 p = engine::Input::mousePosition();
    std::string at = "(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")";
    if (engine::Input::getMouseButtonDown(0))
      seen.push_back("down" + at);
    else if (engine::Input::getMouseButtonUp(0))
      seen.push_back("up" + at);
    else if (engine::Input::getMouseButton(0))
      seen.push_back("hold" + at);
    if (engine::Input::getKeyDown(engine::Key::Escape)) seen.push_back("back");
  }
};

class InputTest : public engine::testing::EngineTest {};

TEST_F(InputTest, InjectedSwipeReachesAComponentFrameByFrame) {
  auto* probe = engine::GameObject::create("Probe")->addComponent<PointerProbe>();
  engine::Input::pushPointerDown(100, 200);
  engine::Loop::runFrame(1 / 60.f);
  engine::Input::pushPointerMove(100, 260);
  engine::Loop::runFrame(1 / 60.f);
  engine::Input::pushPointerUp(100, 300);
  engine::Loop::runFrame(1 / 60.f);
  engine::Input::pushKey(engine::Key::Escape, true);
  engine::Loop::runFrame(1 / 60.f);
  // Escape is still held in this extra frame; a second "back" would mean the press was counted
  // twice.
  engine::Loop::runFrame(1 / 60.f);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down(100,200)", "hold(100,260)", "up(100,300)", "back"}));
}

TEST_F(InputTest, TapWithinOneFrameKeepsItsEventsInOrder) {
  engine::Input::pushPointerDown(10, 10);
  engine::Input::pushPointerUp(12, 10);
  engine::Loop::runFrame(1 / 60.f);
  // Fatal on purpose: the next line indexes the list.
  ASSERT_EQ(engine::Input::frameEvents().size(), 2u);
  EXPECT_EQ(engine::Input::frameEvents()[0].type, engine::InputEvent::Type::PointerDown);
  // Press and release are both reported for the frame, although the button ends it released.
  EXPECT_TRUE(engine::Input::getMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::getMouseButtonUp(0));
  EXPECT_FALSE(engine::Input::getMouseButton(0));
}

TEST_F(InputTest, LosingFocusReleasesAHeldPointer) {
  engine::Input::pushPointerDown(10, 10);
  engine::Loop::runFrame(1 / 60.f);
  engine::InputEvent lost;
  lost.type = engine::InputEvent::Type::FocusLost;
  // No pointer-up is pushed, so the release seen below can come only from the focus event.
  engine::Input::push(lost);
  engine::Loop::runFrame(1 / 60.f);
  EXPECT_TRUE(engine::Input::getMouseButtonUp(0));
  EXPECT_FALSE(engine::Input::getMouseButton(0));
}

}  // namespace
