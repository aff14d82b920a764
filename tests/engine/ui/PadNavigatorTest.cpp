// Menus with a gamepad: the d-pad walks to the nearest button in its
// direction that a tap could reach, A clicks it, and nothing is highlighted
// while the game has the navigator off.
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/PadNavigator.h"
#include "engine/ui/Ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class PadNavigatorTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Input::pushPadConnected(0, "pad");
    PadNavigator::setEnabled(true);
    // Play  Shop      (top row)
    //    Settings     (below, in the middle)
    button("Play", {140, 500});
    button("Shop", {360, 500});
    button("Settings", {240, 300});
    frame();
  }
  Button* button(const char* name, glm::vec2 centre) {
    auto* b = imageWidget(name, centre, {160, 80})->addComponent<Button>();
    b->onClick.addListener([this, name] { clicks.push_back(name); });
    buttons.push_back(b);
    return b;
  }
  static void press(PadButton b) {
    Input::pushPadButton(0, b, true);
    frame();
    Input::pushPadButton(0, b, false);
    frame();
  }
  static std::string focus() {
    Button* b = PadNavigator::focused();
    return b ? b->gameObject().name() : "";
  }
  std::vector<Button*> buttons;
  std::vector<std::string> clicks;
};

TEST_F(PadNavigatorTest, DirectionsWalkToTheNearestButtonThatWay) {
  press(PadButton::DpadDown);  // the first press only shows where the highlight is
  EXPECT_EQ(focus(), "Settings");
  struct Step {
    PadButton press;
    const char* focus;
  };
  const Step steps[] = {
      {PadButton::DpadUp, "Play"},                                         // nearer the line straight up than Shop
      {PadButton::DpadRight, "Shop"},     {PadButton::DpadRight, "Shop"},  // nothing further right: stays
      {PadButton::StickDown, "Settings"}, {PadButton::DpadLeft, "Play"},
  };
  for (const Step& s : steps) {
    if (s.press == PadButton::StickDown) {
      Input::pushPadStick(0, {0, -1});
      frame();
      Input::pushPadStick(0, {0, 0});
      frame();
    } else {
      press(s.press);
    }
    EXPECT_EQ(focus(), s.focus);
  }
  EXPECT_TRUE(clicks.empty());
  for (Button* b : buttons) EXPECT_EQ(b->isHighlighted(), b->gameObject().name() == "Play");
}

TEST_F(PadNavigatorTest, AClicksTheHighlightedButtonOnly) {
  press(PadButton::A);  // nothing highlighted yet: no click
  EXPECT_TRUE(clicks.empty());
  press(PadButton::DpadDown);
  press(PadButton::A);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Settings"}));
}

TEST_F(PadNavigatorTest, SkipsButtonsThatATapCouldNotReach) {
  buttons[1]->setInteractable(false);             // Shop switched off
  imageWidget("Dialog", {140, 500}, {200, 120});  // a panel over Play
  frame();
  press(PadButton::DpadDown);
  ASSERT_EQ(focus(), "Settings");
  press(PadButton::DpadUp);
  EXPECT_EQ(focus(), "Settings") << "Play is covered and Shop is off";
}

TEST_F(PadNavigatorTest, OffMeansNoHighlightAndNoClicks) {
  press(PadButton::DpadDown);
  ASSERT_EQ(focus(), "Settings");
  PadNavigator::setEnabled(false);
  EXPECT_EQ(focus(), "");
  EXPECT_FALSE(buttons[2]->isHighlighted());
  press(PadButton::A);
  press(PadButton::DpadUp);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(focus(), "");
}

TEST_F(PadNavigatorTest, AHiddenHighlightStartsAgainFromTheMiddle) {
  press(PadButton::DpadDown);
  press(PadButton::DpadUp);
  ASSERT_EQ(focus(), "Play");
  buttons[0]->gameObject().setActive(false);
  press(PadButton::A);  // the highlighted button is gone: no click anywhere
  EXPECT_TRUE(clicks.empty());
  press(PadButton::DpadRight);
  EXPECT_EQ(focus(), "Settings");
}

}  // namespace
}  // namespace engine
