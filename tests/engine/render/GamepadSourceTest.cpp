// A gamepad as SDL reports it, made with SDL's virtual joystick: it must arrive
// in engine::Input as a connection, button presses in the game controller
// layout, the left stick with y up, and a removal.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/GamepadSource.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class GamepadSourceTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // No window of the test process has the focus: once a window test has
    // started SDL's video, it would hold back pad input as if the game were
    // in the background.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    source = std::make_unique<GamepadSource>();
    if (!source->available()) GTEST_SKIP() << "SDL has no game controller support here";
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual Pad";
    deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    pump();
    joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex));
    ASSERT_TRUE(joystick) << "the source did not open the virtual pad";
  }
  void TearDown() override {
    if (deviceIndex >= 0) SDL_JoystickDetachVirtual(deviceIndex);
    source.reset();
    EngineTest::TearDown();
  }
  void pump() {
    SDL_JoystickUpdate();
    source->pumpEvents();
    Input::beginFrame();
  }
  bool sawEvent(InputEvent::Type type) {
    for (const InputEvent& e : Input::frameEvents())
      if (e.type == type) return true;
    return false;
  }

  std::unique_ptr<GamepadSource> source;
  int deviceIndex = -1;
  SDL_Joystick* joystick = nullptr;
};

TEST_F(GamepadSourceTest, ConnectionButtonsStickAndRemovalReachInput) {
  EXPECT_EQ(Input::padCount(), 1);

  struct Case {
    SDL_GameControllerButton sdl;
    PadButton button;
  } cases[] = {{SDL_CONTROLLER_BUTTON_A, PadButton::A},
               {SDL_CONTROLLER_BUTTON_B, PadButton::B},
               {SDL_CONTROLLER_BUTTON_X, PadButton::X},
               {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
               {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft}};
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.sdl));
    SDL_JoystickSetVirtualButton(joystick, c.sdl, SDL_PRESSED);
    pump();
    EXPECT_TRUE(Input::getPadButtonDown(c.button));
    SDL_JoystickSetVirtualButton(joystick, c.sdl, SDL_RELEASED);
    pump();
    EXPECT_FALSE(Input::getPadButton(c.button));
  }

  // SDL counts a stick pushed forward as negative y; the engine's y is up.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -30000);
  pump();
  EXPECT_TRUE(Input::getPadButtonDown(PadButton::StickUp));
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pump();
  EXPECT_FALSE(Input::getPadButton(PadButton::StickUp));
  EXPECT_TRUE(Input::getPadButtonDown(PadButton::StickRight));

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
  pump();
  ASSERT_EQ(SDL_JoystickDetachVirtual(deviceIndex), 0) << SDL_GetError();
  deviceIndex = -1;
  pump();
  EXPECT_TRUE(sawEvent(InputEvent::Type::PadRemoved));
  EXPECT_EQ(Input::padCount(), 0);
  EXPECT_FALSE(Input::getPadButton(PadButton::B));
}

}  // namespace
}  // namespace engine
