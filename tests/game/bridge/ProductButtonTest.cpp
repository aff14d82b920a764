// The shop's video packages: a watched video pays one key or 1000 coins,
// saved and announced; a refused one pays nothing and says so.
#include "game/bridge/ProductButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"
#include "tests/game/bridge/BridgeFixture.h"

namespace {

using Call = engine::platform::RecordingHost::Call;

// One purchase: the product, the host's answer to the video, and the state and message expected
// afterwards. `keys` and `coins` are final totals and not the amounts paid.
struct Package {
  const char* name;
  const char* productID;
  const char* answer;
  int keys, coins;
  const char* savedKey;  // the store entry the reward lands in, or none
  const char* toldBy;    // the host method that tells the player
  const LanguageText* told;
  const char* toldAfter;
};

class Packages : public BridgeFixture, public ::testing::WithParamInterface<Package> {};

TEST_P(Packages, PayOnlyForAWatchedVideo) {
  // Starting totals other than zero tell adding from overwriting: one key makes 10 + 1 = 11, and
  // the coin package makes 50 + 1000 = 1050. The total that isn't paid must keep its value.
  Modules::totalKey = 10;
  Modules::totalCoin = 50;
  auto* button = engine::GameObject::create("ButtonPackage")->addComponent<ProductButton>();
  button->productID = GetParam().productID;
  // The answer carries a text that is not empty, because a success with an empty text leaves the
  // request pending. It is delivered in the frame after the click.
  host->whenCalled("TestADShowVideo", GetParam().answer, "buy");
  button->OnClick();
  Frame();
  // The request comes first in the list and the message to the player last, so the player is told
  // after the host has answered.
  EXPECT_EQ(host->calls().front(), (Call{"TestADShowVideo", "buy"}));
  EXPECT_EQ(Modules::totalKey, GetParam().keys);
  EXPECT_EQ(Modules::totalCoin, GetParam().coins);
  // An empty `savedKey` marks the refused row, where no stored entry is checked.
  if (*GetParam().savedKey) {
    // Building a std::string makes this compare the characters; two const char pointers would
    // compare addresses. It picks which total the stored text must equal, "11" for the key row.
    const int saved = GetParam().savedKey == std::string("SaveKey") ? GetParam().keys : GetParam().coins;
    EXPECT_EQ(SaveLoadData::LoadData(GetParam().savedKey, true), std::to_string(saved)) << "saved at once";
  }
  const Package& p = GetParam();
  // The message is the text in the current language with the row's suffix joined on, including any
  // trailing space, as in " +1 ".
  EXPECT_EQ(host->calls().back(), (Call{p.toldBy, (*p.told)[Modules::indexLanguage] + p.toldAfter}));
}

INSTANTIATE_TEST_SUITE_P(Bridge, Packages,
                         ::testing::Values(Package{"Key", "com.tramble.key1", "callMsg", 11, 50, "SaveKey",
                                                   "ADShowAlert", &AllLanguages::menuGetFreeKeys, " +1 "},
                                           Package{"Coins", "com.tramble.coin1000", "callMsg", 10, 1050, "SaveCoin",
                                                   "ADShowAlert", &AllLanguages::menuGetFreeCoin, " +1000"},
                                           Package{"Refused", "com.tramble.key1", "callFail", 10, 50, "", "ADShowTost",
                                                   &AllLanguages::no404, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
