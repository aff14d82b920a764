// A run played with a gamepad: its buttons and stick become the same commands
// as swipes, Start pauses, and a pad pulled out mid-run pauses too. The last
// test plays through SDL's virtual joystick, as a real pad reaches the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/GamepadSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/PadNavigator.h"
#include "game/flow/MainScreenHooks.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"

namespace {

using engine::Input;
using engine::PadButton;

// The commands a swipe can give, as Seen reads them back from the hero.
enum class Command { none, left, right, up, down };

class PadRun : public RunScene {
 protected:
  // The hook is filled after the scene is built, so that the counter takes the place of what the
  // scene put there. The pad gets id 7, which the later events must name, and one frame to be
  // noticed.
  void SetUp() override {
    RunScene::SetUp();
    Build();
    // Counted here in place of the pause dialog the scene's hooks open.
    MainScreenHooks::pauseGame.fill([this] { ++pauses; });
    Input::pushPadConnected(7, "Test Pad");
    Frames(1);
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so it has to go before the fixture does.
    MainScreenHooks::pauseGame.clear();
    RunScene::TearDown();
  }
  // The button is held for one frame and released in the next, so both edges are seen.
  static void Click(PadButton b) {
    Input::pushPadButton(7, b, true);
    Frames(1);
    Input::pushPadButton(7, b, false);
    Frames(1);
  }
  bool PlayWithA() {
    Click(PadButton::A);
    return RunUntil([] { return Modules::statusGame == StatusGame::play; }, 300);
  }
  void ObstaclesOff() { engine::GameObject::find("Obstacles")->setActive(false); }
  // Reads the command from what the hero has just begun, sideways first, then jump, then roll. The
  // sign of the new lane tells left from right only when he starts in the middle, so call it right
  // after a single input.
  Command Seen() const {
    HeroController* h = Hero();
    if (h->mesStartMove) return h->numberLaneNew < 0 ? Command::left : Command::right;
    if (h->mesStartJump) return Command::up;
    if (h->isDown) return Command::down;
    return Command::none;
  }
  int pauses = 0;
};

TEST_F(PadRun, AOnTheMenuStartsARun) {
  ASSERT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_TRUE(PlayWithA());
  EXPECT_EQ(pauses, 0);
}

// A stick push other than zero decides the case; then the button is not sent and only names the
// direction. The name also becomes the test's suffix.
struct PadMove {
  const char* name;
  PadButton button;  // pressed and released
  glm::vec2 stick;   // or, when the button is StickUp..StickRight, this push
  Command command;
};

class PadMoves : public PadRun, public ::testing::WithParamInterface<PadMove> {};

TEST_P(PadMoves, BecomeTheSwipeCommands) {
  ASSERT_TRUE(PlayWithA());
  ObstaclesOff();
  Frames(5);
  // The same A button started the run and also jumps, so this makes sure its press has not already
  // become a command.
  ASSERT_EQ(Seen(), Command::none);
  const PadMove& m = GetParam();
  if (m.stick != glm::vec2(0)) {
    Input::pushPadStick(7, m.stick);
    Frames(1);
  } else {
    // Pressed and not released: the command must come from the press itself.
    Input::pushPadButton(7, m.button, true);
    Frames(1);
  }
  EXPECT_EQ(Seen(), m.command) << m.name;
}

INSTANTIATE_TEST_SUITE_P(Flow, PadMoves,
                         ::testing::Values(PadMove{"dpad_left", PadButton::DpadLeft, {}, Command::left},
                                           PadMove{"dpad_right", PadButton::DpadRight, {}, Command::right},
                                           PadMove{"dpad_up", PadButton::DpadUp, {}, Command::up},
                                           PadMove{"dpad_down", PadButton::DpadDown, {}, Command::down},
                                           PadMove{"a_jumps", PadButton::A, {}, Command::up},
                                           PadMove{"b_rolls", PadButton::B, {}, Command::down},
                                           PadMove{"stick_left", PadButton::StickLeft, {-0.9f, 0.1f}, Command::left},
                                           PadMove{"stick_up", PadButton::StickUp, {0.2f, 0.8f}, Command::up},
                                           PadMove{"stick_slight", PadButton::StickRight, {0.3f, 0}, Command::none},
                                           PadMove{"y_does_nothing", PadButton::Y, {}, Command::none}),
                         [](const auto& info) { return std::string(info.param.name); });

// One click has to do what takes two taps on the screen, and some stock is needed for it to show.
TEST_F(PadRun, XIsTheDoubleTapThatRidesTheBoard) {
  ASSERT_TRUE(PlayWithA());
  ObstaclesOff();
  ASSERT_GT(Modules::totalSkis, 0);
  Click(PadButton::X);
  EXPECT_TRUE(Modules::useSkis);
}

TEST_F(PadRun, StartPausesARunAndRemovingThePadMidRunPausesToo) {
  ASSERT_TRUE(PlayWithA());
  // The hook only counts, so the run is not really stopped. That is why removing the pad can raise
  // the count from 1 to 2 without resuming in between.
  Click(PadButton::Start);
  EXPECT_EQ(pauses, 1);
  Input::pushPadRemoved(7);
  Frames(1);
  EXPECT_EQ(pauses, 2);
  EXPECT_EQ(Input::padCount(), 0);
  // Another pad plugged in plays on.
  Input::pushPadConnected(8, "Second Pad");
  // The connection and the first press of pad 8 arrive in the same frame, so a press may not get
  // lost on a pad that is only just known.
  Input::pushPadButton(8, PadButton::DpadLeft, true);
  Frames(1);
  EXPECT_EQ(Seen(), Command::left);
}

TEST_F(PadRun, BIsTheBackKeyOnTheMenuAndRollsInARun) {
  Input::pushPadButton(7, PadButton::B, true);
  Frames(1);
  EXPECT_TRUE(Input::getKeyDown(engine::Key::Escape));
  // Released before A is clicked, so that the press in the run below is a new one.
  Input::pushPadButton(7, PadButton::B, false);
  ASSERT_TRUE(PlayWithA());
  ObstaclesOff();
  Frames(5);
  Input::pushPadButton(7, PadButton::B, true);
  Frames(1);
  // In a run the roll button must not also count as the back key, or each roll would pause the
  // game.
  EXPECT_FALSE(Input::getKey(engine::Key::Escape));
  EXPECT_EQ(Seen(), Command::down);
}

TEST_F(PadRun, RemovingThePadOnTheMenuDoesNotPause) {
  Input::pushPadRemoved(7);
  Frames(1);
  EXPECT_EQ(pauses, 0);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

// The dialogs after a crash, with the pad alone: the d-pad finds the pay
// button of the save-me offer and A revives; later B leaves the results.
class PadMenus : public PadRun {
 protected:
  // The name of the highlighted button, or an empty string when nothing is lit.
  static std::string Focused() {
    engine::Button* b = engine::PadNavigator::focused();
    return b ? b->gameObject().name() : "";
  }
  // Presses the d-pad in turn until that button lights up.
  bool WalkTo(const char* name) {
    const PadButton ways[] = {PadButton::DpadDown, PadButton::DpadUp, PadButton::DpadLeft, PadButton::DpadRight};
    // At most 12 clicks, three rounds through the four directions. The focus is checked before
    // each click, so a button that is already lit needs none.
    for (int i = 0; i < 12 && Focused() != name; ++i) Click(ways[i % 4]);
    return Focused() == name;
  }
  static bool Over() { return Modules::statusGame == StatusGame::over; }
};

TEST_F(PadMenus, TheSaveMeOfferAndTheResultsArePlayedWithThePad) {
  ASSERT_TRUE(PlayWithA());
  // The obstacles stay on, so the run ends by itself when nobody steers.
  ASSERT_TRUE(RunUntil(Over, 300));
  ASSERT_TRUE(RunUntil([] { return Shown("mesSaveMeBox") != nullptr; }, 300));
  ASSERT_TRUE(WalkTo("ButtonSaveMe")) << "last lit: " << Focused();
  Click(PadButton::A);
  EXPECT_EQ(Modules::totalKey, 9) << "one revive, paid with a key";
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  // The highlight has to be gone once the run is on, since the d-pad and A steer the hero again.
  EXPECT_EQ(Focused(), "") << "no highlight while the pad steers the run";

  ASSERT_TRUE(RunUntil(Over, 600));
  // After the second crash nobody answers the save-me offer, so the dialog about missing keys
  // comes up when it runs out.
  ASSERT_TRUE(RunUntil([] { return Shown("mesNotEnoughKey") != nullptr; }, 400)) << "the offer runs out";
  ASSERT_TRUE(WalkTo("ButtonCancel")) << "last lit: " << Focused();
  Click(PadButton::A);
  ASSERT_NE(Shown("CanvasAchievement"), nullptr) << "the results";
  Click(PadButton::B);
  EXPECT_EQ(Shown("CanvasAchievement"), nullptr);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

// SDL's virtual joystick stands in for a pad on the USB port.
class VirtualPadRun : public PadRun {
 protected:
  // Builds a controller with SDL's full set of axes and buttons. The skip returns before anything
  // is attached, which leaves device at -1 for TearDown to check. The simulated pad 7 of the base
  // fixture stays connected beside it.
  void SetUp() override {
    PadRun::SetUp();
    source = std::make_unique<engine::GamepadSource>();
    if (!source->available()) GTEST_SKIP() << "SDL has no game controller support here";
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual Pad";
    device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The source has to open the new device first, because SDL finds a joystick by instance id
    // only once it is open.
    PadFrames(1);
    joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_TRUE(joystick);
  }
  // The device is detached while the source still exists, then the source is dropped, and the base
  // fixture goes last. TearDown also runs after a skip, hence the check of the index.
  void TearDown() override {
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    source.reset();
    PadRun::TearDown();
  }
  // The order carries an input through: SDL takes over the virtual state, the source passes its
  // events to the engine, and the frame lets the game react.
  void PadFrames(int n) {
    for (int i = 0; i < n; ++i) {
      SDL_JoystickUpdate();
      source->pumpEvents();
      Frames(1);
    }
  }
  void Push(SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(joystick, b, SDL_PRESSED);
    PadFrames(1);
    SDL_JoystickSetVirtualButton(joystick, b, SDL_RELEASED);
    PadFrames(1);
  }
  std::unique_ptr<engine::GamepadSource> source;
  int device = -1;
  SDL_Joystick* joystick = nullptr;
};

TEST_F(VirtualPadRun, PlaysARun) {
  Push(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(RunUntil([&] { return PadFrames(0), Modules::statusGame == StatusGame::play; }, 300));
  ObstaclesOff();
  PadFrames(10);
  const glm::vec3 start = HeroPos();

  // The lowest value of SDL's 16-bit axis, a full push to the left. It is put back to 0 after one
  // frame, so the move to the next lane comes from a single flick.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  PadFrames(1);
  EXPECT_EQ(Seen(), Command::left);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
  PadFrames(60);
  EXPECT_LT(HeroPos().x, start.x - 2) << "one lane to the left";

  Push(SDL_CONTROLLER_BUTTON_A);
  // Eight frames into the jump he must be at least half a unit up. The 120 frames that follow
  // bring him down again, and he has to be running as before.
  PadFrames(8);
  EXPECT_GT(HeroPos().y, start.y + 0.5f) << "A jumps";
  PadFrames(120);
  EXPECT_EQ(Modules::statusGame, StatusGame::play) << "the run goes on";
  EXPECT_EQ(Hero()->statusHero, StatusHero::run);

  Push(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(pauses, 1);
}

}  // namespace
