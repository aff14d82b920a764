// The menu's free-key and free-hoverboard offers end to end through the host
// bridge, from a tap on the counter's "+" to the host's answer: a video
// watched to the end pays one and starts the wait again, a video closed
// early pays nothing and says so, an answer after the dialog has closed
// pays nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuGame.h"
#include "engine/core/GameObject.h"
#include "engine/platform/RecordingHost.h"
#include "engine/ui/Image.h"
#include "game/bridge/AdAndroidMessage.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"

namespace {
using engine::platform::RecordingHost;

struct Offer {
  const char* pill;       // the menu counter whose "+" opens it
  const char* box;        // the dialog
  const char* method;     // the video asked of the host
  const char* parameter;  // and its parameter
  int* count;             // what a watched video adds to
  const char* saveKey;
  const LanguageText* paid;  // the message box after a watched video
};

const Offer kKey{
    "PillKeys", "getKeysBox", "ADShowVideo", "Key", &Modules::totalKey, "SaveKey", &AllLanguages::menuGetFreeKeys};
const Offer kBoard{"PillSkis",
                   "getSkisBox",
                   "TestADShowVideo",
                   "Skis",
                   &Modules::totalSkis,
                   "SaveSkis",
                   &AllLanguages::menuGetFreeHua};

enum class Ending { Watched, ClosedEarly, AnsweredAfterClosing };

struct OfferPath {
  const char* name;
  const Offer* offer;
  Ending ending;
  friend void PrintTo(const OfferPath& path, std::ostream* out) { *out << path.name; }
};

class FreeOffer : public MenuGame, public ::testing::WithParamInterface<OfferPath> {
 protected:
  RecordingHost* host = nullptr;

  void SetUp() override {
    MenuGame::SetUp();
    Launch();
    host = RecordingHost::Install(AdAndroidMessage::objectName);
  }
  engine::GameObject* Open(const Offer& offer) {
    Tap(ShownIn(offer.pill, "ButtonFree"));
    return Shown(offer.box);
  }
  static float Fill(const Offer& offer) {
    return Shown(offer.box)
        ->transform()
        .find("Panel/Progress/Fill")
        ->gameObject()
        .getComponent<engine::Image>()
        ->fillAmount();
  }
  static std::string Saved(const char* key) { return SaveLoadData::LoadData(key, true); }
};

TEST_P(FreeOffer, PaysOnlyForAVideoWatchedWhileItsDialogIsOpen) {
  const Offer& offer = *GetParam().offer;
  const Ending ending = GetParam().ending;
  clock->advance(60);  // past the wait
  const int before = *offer.count;
  ASSERT_NE(Open(offer), nullptr);

  if (ending == Ending::Watched) host->whenCalled(offer.method, "callMsg", offer.parameter);
  if (ending == Ending::ClosedEarly) host->whenCalled(offer.method, "callFail", "closed before the end");
  Tap(ShownIn(offer.box, "Panel/ButtonViewAds"));
  EXPECT_EQ(host->callsOf(offer.method), (std::vector<RecordingHost::Call>{{offer.method, offer.parameter}}));
  if (ending == Ending::AnsweredAfterClosing) {
    Tap(ShownIn(offer.box, "Panel/ButtonClose"));
    host->reply("callMsg", offer.parameter);
  }
  Frames(30);

  const int lang = Modules::indexLanguage;
  if (ending == Ending::Watched) {
    EXPECT_EQ(*offer.count, before + 1);
    EXPECT_EQ(Saved(offer.saveKey), std::to_string(before + 1)) << "saved at once";
    EXPECT_EQ(Shown(offer.box), nullptr) << "the dialog closes on the reward";
    EXPECT_EQ(host->callsOf("ADShowAlert"),
              (std::vector<RecordingHost::Call>{{"ADShowAlert", (*offer.paid)[lang] + " +1 "}}));
    EXPECT_EQ(TextOf(ShownIn(offer.pill, "Count")), std::to_string(before + 1)) << "the menu counter follows";
  } else {
    EXPECT_EQ(*offer.count, before);
    EXPECT_TRUE(host->callsOf("ADShowAlert").empty());
  }
  if (ending == Ending::ClosedEarly) {
    EXPECT_NE(Shown(offer.box), nullptr) << "the player may try again";
    EXPECT_EQ(host->callsOf("ADShowTost"),
              (std::vector<RecordingHost::Call>{{"ADShowTost", AllLanguages::no404[lang]}}));
  } else {
    EXPECT_TRUE(host->callsOf("ADShowTost").empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, FreeOffer,
                         ::testing::Values(OfferPath{"KeyWatched", &kKey, Ending::Watched},
                                           OfferPath{"KeyClosedEarly", &kKey, Ending::ClosedEarly},
                                           OfferPath{"KeyAnsweredAfterClosing", &kKey, Ending::AnsweredAfterClosing},
                                           OfferPath{"BoardWatched", &kBoard, Ending::Watched},
                                           OfferPath{"BoardClosedEarly", &kBoard, Ending::ClosedEarly},
                                           OfferPath{"BoardAnsweredAfterClosing", &kBoard,
                                                     Ending::AnsweredAfterClosing}),
                         [](const auto& info) { return std::string(info.param.name); });

// One wait pays one reward: after a watched key the bar starts from empty
// again and fills over the next 15 s.
class FreeKeyWait : public FreeOffer {};

TEST_F(FreeKeyWait, StartsAgainAfterAWatchedVideo) {
  clock->advance(60);
  ASSERT_NE(Open(kKey), nullptr);
  EXPECT_EQ(Fill(kKey), 1);
  host->whenCalled(kKey.method, "callMsg", kKey.parameter);
  Tap(ShownIn(kKey.box, "Panel/ButtonViewAds"));
  Frames(30);
  ASSERT_EQ(Shown(kKey.box), nullptr);

  clock->advance(6);
  ASSERT_NE(Open(kKey), nullptr);
  EXPECT_NEAR(Fill(kKey), 6 / 15.f, 1e-3);
  EXPECT_EQ(TextOf(ShownIn(kKey.box, "Panel/textStatus")), AllLanguages::menuPleaseWait[Modules::indexLanguage]);
  clock->advance(10);
  Frames(70);
  EXPECT_EQ(Fill(kKey), 1);
  EXPECT_EQ(TextOf(ShownIn(kKey.box, "Panel/textStatus")), AllLanguages::menuClickView[Modules::indexLanguage]);
}

}  // namespace

namespace {
// The hoverboard offer has no wait: from the first launch on it offers its
// video, and its bar never moves while it is open.
TEST_F(FreeKeyWait, TheHoverboardOfferNeverWaits) {
  ASSERT_NE(Open(kBoard), nullptr);
  EXPECT_EQ(Fill(kBoard), 1);
  EXPECT_EQ(TextOf(ShownIn(kBoard.box, "Panel/textStatus")), AllLanguages::menuClickView[Modules::indexLanguage]);
  clock->advance(-3600);
  Frames(70);
  EXPECT_EQ(Fill(kBoard), 1);
}
}  // namespace
