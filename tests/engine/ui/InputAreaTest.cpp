/*
 * Checks an input area that turns pointer events into press, hold and release calls on a
 * component, found by method name. The controller writes each call down with the pointer position
 * it reads at that moment, so a test can compare the order, the count and the coordinates in one
 * list.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/core/MissedMessages.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The game side: gets the gesture by method name and reads the pointer itself.
class Controller : public Component {
 public:
  std::vector<std::string> calls;
  void InputButtonDown() { calls.push_back("press" + at()); }
  void InputButtonStay() { calls.push_back("hold" + at()); }
  void InputButtonUp() { calls.push_back("release" + at()); }
  // Matches names to member functions for addMethod. The table is static because the caller gets a
  // pointer to it, which must stay valid after the return.
  const MethodTable* methods() const override {
    static const auto table = MethodTable::of<Controller>({{"InputButtonDown", &Controller::InputButtonDown},
                                                           {"InputButtonStay", &Controller::InputButtonStay},
                                                           {"InputButtonUp", &Controller::InputButtonUp}});
    return &table;
  }

 private:
  // Casts to int so that the expected strings hold no decimals.
  static std::string at() {
    const glm::vec2 p = Input::mousePosition();
    return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
  }
};

class InputAreaTest : public test::UiFixture {
 protected:
  // The base SetUp runs first because the area is parented to the fixture's canvas.
  void SetUp() override {
    UiFixture::SetUp();
    controller = GameObject::create("MainCamera")->addComponent<Controller>();
    area = GameObject::create("InputArea", &canvas->transform())->addComponent<InputArea>();
    area->onPress.addMethod(controller, "InputButtonDown");
    area->onHold.addMethod(controller, "InputButtonStay");
    area->onRelease.addMethod(controller, "InputButtonUp");
  }

  Controller* controller = nullptr;
  InputArea* area = nullptr;
};

// At most one call per frame: the first frame presses, the next two hold, and the fourth releases
// without a hold. The fifth frame, after the release, adds nothing.
TEST_F(InputAreaTest, ReportsPressThenHoldEveryFrameThenRelease) {
  Input::pushPointerDown(100, 100);
  frame();
  frame();
  Input::pushPointerMove(100, 180);
  frame();
  Input::pushPointerUp(100, 260);
  frame();
  frame();
  EXPECT_EQ(controller->calls,
            (std::vector<std::string>{"press(100,100)", "hold(100,100)", "hold(100,180)", "release(100,260)"}));
}

TEST_F(InputAreaTest, CoversTheWholeScreenAtAnySize) {
  Input::setScreenSize(1080, 2340);
  // The last pixel of a 1080 x 2340 screen; the release lands near the opposite corner.
  Input::pushPointerDown(1079, 2339);
  frame();
  Input::pushPointerUp(1, 1);
  frame();
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"press(1079,2339)", "release(1,1)"}));
}

TEST_F(InputAreaTest, ButtonsAboveItKeepTheirPresses) {
  int clicks = 0;
  // Spans 410..470 across and 730..790 up, so the first tap lands on the button and the second on
  // the bare area.
  imageWidget("Pause", {440, 760}, {60, 60})->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
  tap({440, 760});
  tap({240, 400});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"press(240,400)", "release(240,400)"}));
}

TEST_F(InputAreaTest, SecondFingerIsIgnoredWhileTheFirstIsDown) {
  Input::pushPointerDown(100, 100, 0);
  frame();
  Input::pushPointerDown(300, 300, 1);
  // Down and up within one frame; neither may add a call or move the position that the hold
  // reports.
  Input::pushPointerUp(300, 300, 1);
  frame();
  Input::pushPointerUp(100, 100, 0);
  frame();
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"press(100,100)", "hold(100,100)", "release(100,100)"}));
}

TEST_F(InputAreaTest, HiddenAreaDropsItsPress) {
  Input::pushPointerDown(100, 100);
  frame();
  area->gameObject().setActive(false);
  frame();
  // The press went when the area was hidden, so this release has nothing to end.
  Input::pushPointerUp(100, 100);
  frame();
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"press(100,100)"}));
  EXPECT_FALSE(area->isPressed());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A gesture wired to a handler the controller no longer has is said once,
// by the object it was meant for, instead of doing nothing in silence.
TEST_F(InputAreaTest, AGestureWiredToAMissingHandlerIsSaidOnce) {
  MissedMessages::forget();
  // No entry in the method table has this name. It is added beside the listener from SetUp, which
  // must still run.
  area->onPress.addMethod(controller, "InputButtonDowm");
  LogCapture log;
  tap({240, 400});
  tap({240, 400});
  int said = 0;
  // Each match adds 1, so a second report from the second tap would make 2.
  for (const auto& line : log.lines()) said += line == "no handler for 'InputButtonDowm' on 'MainCamera'";
  EXPECT_EQ(said, 1);
  // Two taps, each a press and a release.
  EXPECT_EQ(controller->calls.size(), 4u) << "the wired handlers still answer";
  MissedMessages::forget();
}

}  // namespace
}  // namespace engine
