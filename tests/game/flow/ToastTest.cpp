// The toast: a short message over every page that goes by itself.
#include "game/flow/Toast.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {

class ToastTest : public engine::testing::EngineTest {
 protected:
  static constexpr float kFrame = 1.f / 60;
  // Adding 0.5 rounds to the nearest frame instead of cutting off, so 1.9 s is 114 frames and 0.3
  // s is 18.
  static void Wait(float seconds) { engine::Loop::runFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  static bool Showing() { return Toast::Current() && Toast::Current()->panel->gameObject().activeInHierarchy(); }
};

TEST_F(ToastTest, ItDrawsOverEveryPageStaysTwoSecondsAndFadesAway) {
  // A page with sort order 10 gives the toast something to be drawn over; roots() is expected to
  // list the topmost canvas last.
  engine::GameObject::create("CanvasPage")->addComponent<engine::Canvas>()->sortOrder = 10;
  Toast::Show("Video interrupted");
  Toast* toast = Toast::Current();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(toast->message->text, "Video interrupted");
  EXPECT_EQ(engine::Canvas::roots().back(), toast->gameObject().getComponent<engine::Canvas>()) << "on top";
  EXPECT_FALSE(toast->panel->raycastTarget) << "taps go through to the page";

  Wait(1.9f);
  EXPECT_FLOAT_EQ(toast->Opacity(), 1);
  EXPECT_FLOAT_EQ(toast->panel->tint().a, 1);
  // At 2.2 s the fade is part way; at 2.5 s the panel must be inactive.
  Wait(0.3f);
  EXPECT_GT(toast->Opacity(), 0);
  EXPECT_LT(toast->Opacity(), 1);
  EXPECT_FLOAT_EQ(toast->message->tint().a, toast->Opacity()) << "text and band fade together";
  Wait(0.3f);
  EXPECT_FALSE(Showing());
}

TEST_F(ToastTest, ANewMessageReplacesTheOldOneAndStartsItsTimeAfresh) {
  Toast::Show("first");
  Toast* toast = Toast::Current();
  Wait(1.5f);
  Toast::Show("second");
  EXPECT_EQ(Toast::Current(), toast) << "one toast per scene";
  EXPECT_EQ(toast->message->text, "second");
  // Three seconds after the first message but only 1.5 after the second, so full opacity proves
  // the clock was restarted.
  Wait(1.5f);
  EXPECT_TRUE(Showing());
  EXPECT_FLOAT_EQ(toast->Opacity(), 1);
}

// With the time scale at 0 the toast has to count unscaled time, otherwise it would still be
// showing after 2.6 s. The scale is global and is set back to 1 at the end.
TEST_F(ToastTest, APausedGameStillLetsItGo) {
  engine::Time::setTimeScale(0);
  Toast::Show("paused");
  Wait(2.6f);
  EXPECT_FALSE(Showing());
  engine::Time::setTimeScale(1);
}

}  // namespace
