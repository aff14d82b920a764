// The rewarded videos of the run's end, end to end through the host bridge:
// the buy-keys revive answered by a recording host, and the double-coins
// offer played on the desktop host's overlay, driven by taps.
#include <gtest/gtest.h>

#include <memory>

#include "RunScene.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/RecordingHost.h"
#include "engine/ui/Text.h"
#include "game/bridge/AdAndroidMessage.h"
#include "game/bridge/DesktopAdScreens.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/PageAchievement.h"
#include "game/state/Modules.h"

namespace {

bool over() { return Modules::statusGame == StatusGame::over; }
bool playing() { return Modules::statusGame == StatusGame::play; }
bool buyKeysShown() { return RunScene::Shown("mesNotEnoughKey") != nullptr; }
bool resultsShown() { return RunScene::Shown("CanvasAchievement") != nullptr; }
// Needs the named object on screen with a Text on it, since neither lookup is checked for null.
std::string textOf(const char* name) { return RunScene::Shown(name)->getComponent<engine::Text>()->text; }

class BridgeVideo : public RunScene {
 protected:
  void SetUp() override {
    RunScene::SetUp();
    Build();
    // Both hosts are installed with this object's name as the address for their answers, so it is
    // created before a test installs one.
    AdAndroidMessage::Create();
  }
  // Ends a run with 37 coins and stays on the buy-keys offer. A failed ASSERT in here leaves just
  // this helper; the calling test goes on.
  void CrashIntoBuyKeys() {
    ASSERT_TRUE(TapToPlay());
    Modules::coinPlayer = 37;
    ASSERT_TRUE(RunUntil(over, 300));
    ASSERT_TRUE(RunUntil(buyKeysShown, 8 * 60)) << "the offer runs out into buy-keys";
  }
  // Turns down the buy-keys offer to reach the results page, with the 37 coins of the run behind
  // it.
  void OnTheResults() {
    CrashIntoBuyKeys();
    Tap(Shown("ButtonCancel"));
    ASSERT_TRUE(resultsShown());
    Frames(20);
  }
  static void InstallDesktop() {
    // The bridge takes ownership of the host, and the host of its ad screens, so the test keeps no
    // pointer to either.
    engine::platform::HostBridge::install(std::make_unique<engine::platform::DesktopHost>(
        AdAndroidMessage::objectName, std::make_unique<DesktopAdScreens>(), std::filesystem::path()));
  }
};

TEST_F(BridgeVideo, AWatchedVideoInBuyKeysRevivesForFree) {
  auto* host = engine::platform::RecordingHost::Install(AdAndroidMessage::objectName);
  CrashIntoBuyKeys();
  // Arranged before the tap: the host is to answer ADShowVideo with callMsg, carrying the same
  // "apply" it was asked with.
  host->whenCalled("ADShowVideo", "callMsg", "apply");
  Tap(Shown("ButtonApply"));
  EXPECT_EQ(host->callsOf("ADShowVideo"),
            (std::vector<engine::platform::RecordingHost::Call>{{"ADShowVideo", "apply"}}));
  Frames(2);
  EXPECT_TRUE(playing()) << "revived";
  EXPECT_FALSE(buyKeysShown());
  EXPECT_EQ(Modules::totalKey, 10) << "the video paid, not the keys";
}

TEST_F(BridgeVideo, ASuccessAfterGivingUpRevivesNobody) {
  auto* host = engine::platform::RecordingHost::Install(AdAndroidMessage::objectName);
  CrashIntoBuyKeys();
  // No answer is arranged this time, so the request is still open when Cancel moves on to the
  // results. The reply() below then arrives as a late success.
  Tap(Shown("ButtonApply"));
  Tap(Shown("ButtonCancel"));
  ASSERT_TRUE(resultsShown());
  host->reply("callMsg", "apply");
  Frames(2);
  EXPECT_TRUE(over()) << "the run stays over";
  EXPECT_TRUE(resultsShown());
  EXPECT_EQ(Modules::timeSaveMe, 0);
}

TEST_F(BridgeVideo, DoubleCoinsPlayedToTheEndOnTheDesktopOverlayPayTwice) {
  InstallDesktop();
  OnTheResults();
  Tap(Shown("DoubleCoin"));
  ASSERT_NE(Shown("AdVideoScreen"), nullptr) << "the video plays over the results";
  Frames(60);
  // The 37 coins of the run are already in the total at this point; the reward has not been added.
  EXPECT_EQ(Modules::totalCoin, 37) << "nothing before the end";
  EXPECT_EQ(textOf("TextAdCountdown"), "Reward in 4 s");
  ASSERT_TRUE(RunUntil([] { return Shown("AdVideoScreen") == nullptr; }, 6 * 60));
  Frames(2);
  // The reward adds the run's coins a second time: 37 + 37 = 74.
  EXPECT_EQ(Modules::totalCoin, 74);
  ASSERT_NE(Shown("AdMessageScreen"), nullptr);
  EXPECT_EQ(textOf("TextAdMessage"), AllLanguages::DoubleWin[Modules::indexLanguage]);
  Tap(Shown("ButtonAdOk"));
  EXPECT_EQ(Shown("AdMessageScreen"), nullptr);
  EXPECT_TRUE(resultsShown());
}

TEST_F(BridgeVideo, ClosingTheDesktopVideoPaysNothingAndSaysSo) {
  InstallDesktop();
  OnTheResults();
  Tap(Shown("DoubleCoin"));
  Frames(30);
  Tap(Shown("ButtonAdClose"));
  EXPECT_EQ(Shown("AdVideoScreen"), nullptr);
  Frames(2);
  EXPECT_EQ(Modules::totalCoin, 37);
  ASSERT_NE(Shown("PanelToast"), nullptr);
  EXPECT_EQ(textOf("TextToast"), AllLanguages::no404[Modules::indexLanguage]);
  // As many frames as the full video was given to finish in the test above, so a countdown still
  // running behind the closed overlay would have paid by now.
  Frames(6 * 60);
  EXPECT_EQ(Modules::totalCoin, 37) << "a closed video never pays later";
}

// Escape (the phone's back key) closes the video and only the video: the
// results page under it, which goes home on Escape, stays.
TEST_F(BridgeVideo, EscapeClosesTheVideoNotThePageUnderIt) {
  InstallDesktop();
  OnTheResults();
  Tap(Shown("DoubleCoin"));
  Frames(30);
  // The key stays down for one frame, so the press is seen before the release arrives.
  engine::Input::pushKey(engine::Key::Escape, true);
  Frames(1);
  engine::Input::pushKey(engine::Key::Escape, false);
  Frames(2);
  EXPECT_EQ(Shown("AdVideoScreen"), nullptr);
  // Were the same press to reach the results page as well, the game would have gone home and this
  // page would be gone.
  EXPECT_TRUE(resultsShown());
  EXPECT_EQ(Modules::totalCoin, 37);
  EXPECT_EQ(textOf("TextToast"), AllLanguages::no404[Modules::indexLanguage]);
}

}  // namespace
