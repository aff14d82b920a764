// Gamepads through the input queue: a press counts once, the stick presses a
// direction past half way and must come back before it presses again, and a
// removed pad lets go of what it held without touching the other pad.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Input;
using engine::PadButton;

class PadInputTest : public engine::testing::EngineTest {
 protected:
  static void Frame() { Input::beginFrame(); }
};

TEST_F(PadInputTest, APressCountsOnceAndHoldsUntilReleased) {
  Input::pushPadConnected(3, "Test Pad");
  Input::pushPadButton(3, PadButton::A, true);
  Frame();
  EXPECT_EQ(Input::padCount(), 1);
  EXPECT_TRUE(Input::getPadButtonDown(PadButton::A));
  EXPECT_TRUE(Input::getPadButton(PadButton::A));
  Input::pushPadButton(3, PadButton::A, true);  // a repeat is not a new press
  Frame();
  EXPECT_FALSE(Input::getPadButtonDown(PadButton::A));
  EXPECT_TRUE(Input::getPadButton(PadButton::A));
  Input::pushPadButton(3, PadButton::A, false);
  Frame();
  EXPECT_FALSE(Input::getPadButton(PadButton::A));
}

TEST_F(PadInputTest, StickPressesPastHalfWayAndReleasesNearTheCentre) {
  struct Step {
    glm::vec2 stick;
    bool pressedNow;  // StickLeft pressed in this frame
    bool held;
  };
  const Step steps[] = {
      {{-0.4f, 0}, false, false},   // not yet half way
      {{-0.6f, 0}, true, true},     // past it
      {{-1.0f, 0}, false, true},    // further out is the same press
      {{-0.4f, 0}, false, true},    // inside the dead band: still held
      {{-0.6f, 0}, false, true},    // so going out again is no second press
      {{-0.2f, 0}, false, false},   // back towards the centre lets go
      {{-0.7f, 0.2f}, true, true},  // and the next push presses again
  };
  Input::pushPadConnected(0, "");
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "stick x " << s.stick.x);
    Input::pushPadStick(0, s.stick);
    Frame();
    EXPECT_EQ(Input::getPadButtonDown(PadButton::StickLeft), s.pressedNow);
    EXPECT_EQ(Input::getPadButton(PadButton::StickLeft), s.held);
    EXPECT_FALSE(Input::getPadButton(PadButton::StickUp));
  }
}

TEST_F(PadInputTest, DiagonalPushPressesOnlyTheStrongerAxis) {
  struct Case {
    glm::vec2 stick;
    PadButton expected;
    PadButton not_expected;
  } cases[] = {
      {{0.6f, 0.7f}, PadButton::StickUp, PadButton::StickRight},
      {{0.8f, -0.6f}, PadButton::StickRight, PadButton::StickDown},
      {{-0.5f, -0.9f}, PadButton::StickDown, PadButton::StickLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stick.x << "," << c.stick.y);
    Input::pushPadStick(0, {0, 0});
    Frame();
    Input::pushPadStick(0, c.stick);
    Frame();
    EXPECT_TRUE(Input::getPadButtonDown(c.expected));
    EXPECT_FALSE(Input::getPadButton(c.not_expected));
  }
}

TEST_F(PadInputTest, RemovedPadLetsGoOfItsOwnButtonsOnly) {
  Input::pushPadConnected(1, "one");
  Input::pushPadConnected(2, "two");
  Input::pushPadButton(1, PadButton::B, true);
  Input::pushPadButton(2, PadButton::X, true);
  Frame();
  Input::pushPadRemoved(1);
  Frame();
  EXPECT_EQ(Input::padCount(), 1);
  EXPECT_FALSE(Input::getPadButton(PadButton::B));
  EXPECT_TRUE(Input::getPadButton(PadButton::X));
  // Plugged in again, the same button presses anew.
  Input::pushPadConnected(1, "one");
  Input::pushPadButton(1, PadButton::B, true);
  Frame();
  EXPECT_TRUE(Input::getPadButtonDown(PadButton::B));
}

TEST_F(PadInputTest, LostFocusReleasesEveryPadButton) {
  Input::pushPadButton(0, PadButton::DpadLeft, true);
  Frame();
  engine::InputEvent lost;
  lost.type = engine::InputEvent::Type::FocusLost;
  Input::push(lost);
  Frame();
  EXPECT_FALSE(Input::getPadButton(PadButton::DpadLeft));
  Input::pushPadButton(0, PadButton::DpadLeft, true);
  Frame();
  EXPECT_TRUE(Input::getPadButtonDown(PadButton::DpadLeft));
}

}  // namespace

namespace {

using engine::Input;
using engine::Key;
using engine::PadButton;

class PadKeyTest : public engine::testing::EngineTest {
 protected:
  static void Frame() { Input::beginFrame(); }
  static void Press(PadButton b, bool down) {
    Input::pushPadButton(0, b, down);
    Frame();
  }
};

TEST_F(PadKeyTest, BackButtonIsTheBackKeyInTheSameFrame) {
  Press(PadButton::Back, true);
  EXPECT_TRUE(Input::getKeyDown(Key::Escape));
  Press(PadButton::Back, false);
  EXPECT_TRUE(Input::getKeyUp(Key::Escape));
  EXPECT_FALSE(Input::getKey(Key::Escape));
}

TEST_F(PadKeyTest, GameSetAliasesComeAndGo) {
  Press(PadButton::B, true);
  EXPECT_FALSE(Input::getKey(Key::Escape)) << "B is no key until the game says so";
  Press(PadButton::B, false);

  Input::setPadKey(PadButton::B, Key::Escape);
  Press(PadButton::B, true);
  EXPECT_TRUE(Input::getKeyDown(Key::Escape));
  // Taken away while held: the key lets go with it, and B presses nothing more.
  Input::clearPadKey(PadButton::B);
  EXPECT_FALSE(Input::getKey(Key::Escape));
  Press(PadButton::B, false);
  Press(PadButton::B, true);
  EXPECT_FALSE(Input::getKey(Key::Escape));
}

TEST_F(PadKeyTest, RemovedPadLetsGoOfTheKeyItHeld) {
  Input::pushPadConnected(0, "pad");
  Press(PadButton::Back, true);
  ASSERT_TRUE(Input::getKey(Key::Escape));
  Input::pushPadRemoved(0);
  Frame();
  EXPECT_FALSE(Input::getKey(Key::Escape));
}

}  // namespace
