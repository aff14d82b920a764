// Every advertising moment reaches the host as one call, by the names and
// parameters the store's activity answers to.
#include "game/bridge/AdShow.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/bridge/AdvertisingSystem.h"
#include "game/state/Modules.h"
#include "tests/game/bridge/BridgeFixture.h"

namespace {

using Call = engine::platform::RecordingHost::Call;

// One table row: `show` triggers the moment, `call` is the complete method and parameter pair the
// host must record. `name` becomes the suffix of the test's name, so it has to be unique in the
// table and made of letters and digits.
struct Moment {
  const char* name;
  std::function<void()> show;
  Call call;
};

class AdMoments : public BridgeFixture, public ::testing::WithParamInterface<Moment> {};

TEST_P(AdMoments, SendOneCallWithItsMethodAndParameter) {
  engine::LogCapture log;
  GetParam().show();
  // The whole list is compared, so a missing call, a second call or a wrong order fails. The
  // fixture emptied the list after creating the receiver, so the receiver's own start-up calls
  // don't count here.
  EXPECT_EQ(host->calls(), std::vector<Call>{GetParam().call});
  // The log text is matched to the letter, with no space between the method and "parame: ". For
  // the AdCom row it reads "============== Cell: ADShowNativeparame: 101 ============".
  EXPECT_TRUE(log.contains("============== Cell: " + GetParam().call.method + "parame: " + GetParam().call.parameter +
                           " ============"));
}

// Plain functions and lambdas both fit `show`. A row that passes true as the test flag expects the
// same method name with "Test" in front: ADShowVideo turns into TestADShowVideo, while the
// parameter stays as given.
INSTANTIATE_TEST_SUITE_P(
    Bridge, AdMoments,
    ::testing::Values(
        Moment{"AdCom", &AdShow::AdCom, {"ADShowNative", "101"}},
        Moment{"AdLoad", &AdShow::AdLoad, {"ADShowNative", "102"}},
        Moment{"AdLoadEnd", &AdShow::AdLoadEnd, {"ADShowNative", "144"}},
        Moment{"AdWin", &AdShow::AdWin, {"TestADShowNative", "103"}},
        Moment{"AdLost", &AdShow::AdLost, {"TestADShowNative", "104"}},
        Moment{"AdLevelChoose", &AdShow::AdLevelChoose, {"ADShowNative", "105"}},
        Moment{"AdHome", &AdShow::AdHome, {"ADShowNative", "106"}},
        Moment{"AdOther", &AdShow::AdOther, {"ADShowNative", "107"}},
        Moment{"AdInGame", &AdShow::AdInGame, {"ADShowNative", "108"}},
        Moment{"AdInGamePause", &AdShow::AdInGamePause, {"ADShowNative", "109"}},
        Moment{"AdStartToGame", &AdShow::AdStartToGame, {"ADShowNative", "110"}},
        Moment{"AdPause", &AdShow::AdPause, {"TestADInterstitial", ""}},
        Moment{"AdQuit", &AdShow::AdQuit, {"ADShowQuit", ""}}, Moment{"AdYscl", &AdShow::AdYscl, {"YinSiZhengCe", ""}},
        Moment{"AdMore", &AdShow::AdMore, {"ADShowMoreExciting", ""}},
        Moment{"AlertInEnglish", [] { AdShow::AdAlert("你好", "Hello"); }, {"ADShowAlert", "Hello"}},
        Moment{"AlertInChinese",
               [] {
                 // Index 9 makes AdAlert pick its first text. The AlertInEnglish row sets no index
                 // and so relies on the starting value selecting the second text.
                 Modules::indexLanguage = 9;
                 AdShow::AdAlert("你好", "Hello");
               },
               {"ADShowAlert", "你好"}},
        Moment{"Toast", [] { AdvertisingSystem::Toast("no video"); }, {"ADShowTost", "no video"}},
        Moment{"RewardedVideo", [] { AdvertisingSystem::Video("Key", [](bool) {}); }, {"ADShowVideo", "Key"}},
        Moment{"TestVideo",
               [] {
                 AdvertisingSystem::Video(
                     "Skis", [](bool) {}, true);
               },
               {"TestADShowVideo", "Skis"}},
        Moment{"TestFlagPrefixesTheName",
               [] { AdvertisingSystem::Control("ADShowNative", true); },
               {"TestADShowNative", ""}},
        Moment{
            "ChannelInfo", [] { AdvertisingSystem::RequestChannel([](const ChannelObj&) {}); }, {"onChannelInfo", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// The icon advertisement is placed from the top of the screen, as the
// phone's views count.
TEST(AdIcon, TheParameterIsXAndTheDistanceFromTheTop) {
  // The height is measured from the bottom and turned over: 800 - 700 = 100. The fraction of 120.4
  // is dropped, since the parameter holds whole numbers joined by an underscore.
  EXPECT_EQ(AdShow::IconParameter(120.4f, 700, 800), "120_100");
  // A point on the bottom edge lies the full screen height from the top, 800 - 0 = 800.
  EXPECT_EQ(AdShow::IconParameter(0, 0, 800), "0_800");
}

// A failed call shows up as a false return value and not through the callback. The request must
// also be withdrawn from the receiver, or it would stay pending with no answer to end it.
TEST_F(BridgeFixture, AHostThatThrowsIsSwallowedAndTheGameSaysNoVideo) {
  host->setFailing(true);
  bool answered = false;
  EXPECT_FALSE(AdvertisingSystem::Video("Key", [&](bool) { answered = true; }));
  EXPECT_FALSE(receiver->VideoPending()) << "nobody will answer a call that failed";
  AdShow::AdCom();  // and the next moment goes on as usual
  // The recording host notes a call even when it fails, so the video request and AdCom make two. A
  // count of one would mean the first failure had blocked the second call.
  EXPECT_EQ(host->calls().size(), 2u);
  EXPECT_FALSE(answered) << "the caller answers itself when told the call failed";
}

}  // namespace
