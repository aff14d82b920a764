// The desktop host's own screens: one video at a time with one answer, cut
// short by its close button, Escape or its own end; the quit question.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopHost.h"
#include "game/bridge/AdAndroidMessage.h"
#include "game/bridge/AdMessageBox.h"
#include "game/bridge/AdShow.h"
#include "game/bridge/AdVideoOverlay.h"
#include "game/bridge/AdvertisingSystem.h"
#include "game/bridge/DesktopAdScreens.h"
#include "tests/support/EngineTest.h"

namespace {

// Runs the bridge against the real desktop host and its screens instead of a recording host, so
// answers come from the overlay's own timing and buttons.
class DesktopScreens : public engine::testing::EngineTest {
 protected:
  // Answers in order of arrival: the caller's name, then "+" for a watched video or "-" for one
  // that was not.
  std::vector<std::string> heard;

  void SetUp() override {
    EngineTest::SetUp();
    // The host has to be in place before the receiver is created, because the receiver calls it
    // while it is being created.
    engine::platform::HostBridge::install(std::make_unique<engine::platform::DesktopHost>(
        AdAndroidMessage::objectName, std::make_unique<DesktopAdScreens>(), std::filesystem::path()));
    AdAndroidMessage::Create();
  }
  // ASSERT_TRUE leaves this helper alone and not the test that called it. The callback copies
  // `who` but reaches `heard` through the fixture, so it must not run after the fixture is gone.
  void Ask(const std::string& who) {
    ASSERT_TRUE(AdvertisingSystem::Video("Key", [this, who](bool ok) { heard.push_back(who + (ok ? "+" : "-")); }));
  }
  static void Wait(float seconds) { engine::Loop::runSeconds(seconds, 1.f / 60); }
  // Current() may be null when no overlay exists, so it is checked before Playing() is asked.
  static bool Playing() { return AdVideoOverlay::Current() && AdVideoOverlay::Current()->Playing(); }
};

// B takes A's place, and A hears nothing at all, neither success nor failure.
TEST_F(DesktopScreens, AVideoPaysAtItsEndAndASecondRequestRestartsItWithOneAnswer) {
  Ask("A");
  Wait(2);
  Ask("B");
  EXPECT_LT(AdVideoOverlay::Current()->Age(), 0.1f) << "started again";
  // By now 6.5 seconds have passed since A asked but 4.5 since B did. The video ends between 4.5
  // and 5.5 seconds, so without the restart an answer would already be here.
  Wait(4.5f);
  EXPECT_TRUE(heard.empty()) << "the second request plays its full length";
  Wait(1);
  EXPECT_FALSE(Playing());
  EXPECT_EQ(heard, std::vector<std::string>{"B+"});
}

// One way of ending a video early. `cut` is a plain function pointer, so its lambdas can't capture
// anything and must find the overlay through Current().
struct CutShort {
  const char* name;
  void (*cut)();
};

class VideoCutShort : public DesktopScreens, public ::testing::WithParamInterface<CutShort> {};

TEST_P(VideoCutShort, PaysNothing) {
  Ask("A");
  Wait(1);
  GetParam().cut();
  // Waits longer than a whole video lasts, so a reward or second answer arriving after the cut
  // would show up in `heard`.
  Wait(6);
  EXPECT_EQ(heard, std::vector<std::string>{"A-"});
}

INSTANTIATE_TEST_SUITE_P(
    Bridge, VideoCutShort,
    ::testing::Values(CutShort{"CloseButton", [] { AdVideoOverlay::Current()->ButtonCloseClick(); }},
                      CutShort{"Escape",
                               [] {
                                 // The key stays down for a whole frame before its release is
                                 // pushed, so that frame sees the press.
                                 engine::Input::pushKey(engine::Key::Escape, true);
                                 engine::Loop::runFrame(1.f / 60);
                                 engine::Input::pushKey(engine::Key::Escape, false);
                               }},
                      CutShort{"OverlayGone", [] { engine::Destroy(&AdVideoOverlay::Current()->gameObject()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// No frame runs between the steps: the box opens, closes and requests the quit directly within
// each call. Asking again after Cancel also shows that the box can be used more than once.
TEST_F(DesktopScreens, TheQuitFlowLeavesOnlyWhenConfirmed) {
  AdShow::AdQuit();
  ASSERT_TRUE(AdMessageBox::Current()->Shown());
  AdMessageBox::Current()->ButtonCancelClick();
  EXPECT_FALSE(AdMessageBox::Current()->Shown());
  EXPECT_FALSE(engine::Application::quitRequested());
  AdShow::AdQuit();
  AdMessageBox::Current()->ButtonOkClick();
  EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
