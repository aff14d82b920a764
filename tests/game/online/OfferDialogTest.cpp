// The day's mission and challenge dialogs as a player meets them: tapped
// open from the menu against the real tramble-services, applied, finished in
// a run by a player who goes for the tokens and paid once; and
// with no service, the empty dialogs and a game that plays on.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "CannedService.h"
#include "MenuGame.h"
#include "ServiceProcess.h"
#include "TokenSeeker.h"
#include "TrackBot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/missions/ChallengeController.h"
#include "game/missions/MissionsController.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"

namespace {
constexpr int kEscape = static_cast<int>(engine::Key::Escape);
// A pool of one mission and one challenge makes the day's offers certain. The magnet is entry 3 of
// missionItems, counting from zero, and equal min and max fix the challenge reward at 3 keys.
const char* const kPool = R"({
  "missionItems": ["coin", "key", "sneaker", "magnet", "jetpack", "trampoline", "xpoint", "hoverboard",
                   "scoreBooster", "headStart", "mysteryBox", "hoverbike", "balloon"],
  "missions": [{"item": "magnet", "count": 2, "reward": "hoverboards", "amount": 4}],
  "challenges": [{"word": "GO", "reward": "keys", "min": 3, "max": 3}]
})";

// Frames that give the service, answering in real time, a moment each.
template <class Done>
bool Until(Done done, int frames) {
  // The condition is tested before each frame, so nothing runs once it holds. The pause gives the
  // service real time: 600 frames are ten seconds of game time but at least 0.3 seconds on the
  // clock.
  for (int i = 0; i < frames && !done(); ++i) {
    engine::Loop::runFrame(1.f / 60);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return done();
}

// Both controllers must exist and have finished fetching. The null checks come first because this
// may be asked before the menu has created them.
bool Settled() {
  return MissionsController::current && !MissionsController::current->Fetching() && ChallengeController::current &&
         !ChallengeController::current->Fetching();
}

engine::GameObject* In(const char* box, const char* path) { return MenuGame::ShownIn(box, path); }
std::string Say(const LanguageText& text) { return text[Modules::indexLanguage]; }

// Names the menu column that holds the opening button and the box it opens, so the same steps can
// serve both dialogs.
struct Dialog {
  const char* menuButton;
  const char* box;
};
const Dialog kMissions{"Missions", "missionsBox"};
const Dialog kChallenge{"Challenge", "challengeBox"};
}  // namespace

class OfferDialogs : public MenuGame {
 protected:
  // A failed ASSERT ends only this helper, not the test that called it.
  void Open(const Dialog& d) {
    engine::GameObject* column = Shown(d.menuButton);
    ASSERT_NE(column, nullptr);
    Tap(&column->transform().find("Button")->gameObject());
    ASSERT_NE(Shown(d.box), nullptr) << d.box << " opens from the menu";
  }
  // One button both applies and cancels; its label tells which of the two the next press does.
  void PressApplyCancel(const Dialog& d) { Tap(In(d.box, "Panel/ButtonApplyCancel")); }
  std::string Label(const Dialog& d) { return TextOf(In(d.box, "Panel/ButtonApplyCancel")); }
  void CloseWithEscape(const Dialog& d) {
    Key(kEscape);
    // Gives the box time to close before it is looked for.
    Frames(20);
    EXPECT_EQ(Shown(d.box), nullptr) << "the back key closes " << d.box;
    EXPECT_EQ(Shown("mesSetting"), nullptr) << "and does not open the settings behind it";
  }
};

TEST_F(OfferDialogs, TheServicesOffersAreShownAppliedAndARunThatFinishesThemPaysOnce) {
  ServiceProcess service(kPool);
  ASSERT_TRUE(service.ok());
  // Set before Launch so that the links and switches are in place when the game starts. With
  // automatic taking off, the dialog must open on Apply with nothing taken.
  configure = [&] {
    service.pointGameAtIt();
    // This launch asks before it takes: the player applies.
    Modules::autoGetMissions = Modules::autoGetChallenge = false;
  };
  Launch();
  ASSERT_TRUE(Until(Settled, 60 * 10));

  Open(kMissions);
  EXPECT_EQ(TextOf(In("missionsBox", "Panel/parentContent/Require/numRequire")), "x2");
  EXPECT_EQ(TextOf(In("missionsBox", "Panel/parentContent/Reward/numResult")), "x4");
  auto* need = In("missionsBox", "Panel/parentContent/Require/iconRequire")->getComponent<engine::Image>();
  // Index 3 is the magnet's place in the pool's missionItems.
  EXPECT_EQ(need->sprite.texture, Modules::listMissions[3].icon->texture) << "the magnet's icon";
  auto* prize = In("missionsBox", "Panel/parentContent/Reward/iconResult")->getComponent<engine::Image>();
  // Index 2 is the reward kind of hoverboards, whose stock is totalSkis.
  EXPECT_EQ(prize->sprite.texture, Modules::listIconBonus[2]->texture) << "the hoverboard's icon";
  EXPECT_EQ(In("missionsBox", "Panel/textNoContent"), nullptr);
  EXPECT_EQ(In("missionsBox", "Panel/parentContent/parentProgress"), nullptr) << "no count before it is taken";
  EXPECT_EQ(Label(kMissions), Say(AllLanguages::menuApply));
  // Showing an offer must not take it; only the button does.
  EXPECT_TRUE(Modules::dataMissionsUse.empty());
  PressApplyCancel(kMissions);
  EXPECT_EQ(Label(kMissions), Say(AllLanguages::menuCancel));
  // Kept so that taking the offer again after a cancel can be checked against the very same
  // record.
  const std::string mission = Modules::dataMissionsUse;
  ASSERT_FALSE(mission.empty());
  EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), mission) << "stored at once";
  EXPECT_EQ(TextOf(In("missionsBox", "Panel/parentContent/parentProgress")), Say(AllLanguages::menuLastRun) + "  0/2");
  PressApplyCancel(kMissions);
  EXPECT_EQ(Label(kMissions), Say(AllLanguages::menuApply)) << "cancel drops it";
  // Cancel must clear the store as well as the running game, or the mission would be back at the
  // next start.
  EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");
  EXPECT_NE(In("missionsBox", "Panel/parentContent"), nullptr) << "the offer stays on show";
  PressApplyCancel(kMissions);
  EXPECT_EQ(Modules::dataMissionsUse, mission) << "and can be taken again at once";
  CloseWithEscape(kMissions);

  Open(kChallenge);
  // The word GO is laid out one letter to a tile, in order.
  EXPECT_EQ(TextOf(In("challengeBox", "Panel/parentContent/parentLetters/Tile")), "G");
  EXPECT_EQ(TextOf(In("challengeBox", "Panel/parentContent/parentLetters/Tile1")), "O");
  EXPECT_EQ(TextOf(In("challengeBox", "Panel/parentContent/Reward/numResult")), "x3");
  PressApplyCancel(kChallenge);
  EXPECT_EQ(Label(kChallenge), Say(AllLanguages::menuCancel));
  ASSERT_FALSE(Modules::dataChallengeUse.empty());
  Tap(In("challengeBox", "Panel/ButtonClose"));
  Frames(20);
  EXPECT_EQ(Shown("challengeBox"), nullptr) << "the close button closes it";

  // Rewards are checked as a difference from these, so the stock the player starts with does not
  // matter.
  const int boards = Modules::totalSkis, keys = Modules::totalKey;
  ASSERT_TRUE(StartRun());
  // A player who dodges and goes for the tokens.
  engine::GameObject::create("TrackBot")->addComponent<TrackBot>();
  engine::GameObject::create("TokenSeeker")->addComponent<TokenSeeker>();
  // A finished offer clears its record, so two empty records mean both are done. The limit is
  // 14400 frames, four minutes of game time, and the message tells how far the run came.
  ASSERT_TRUE(Until([] { return Modules::dataMissionsUse.empty() && Modules::dataChallengeUse.empty(); }, 60 * 240))
      << "mission " << Modules::runItemMissions << "/" << Modules::totalItemMissions << ", letters "
      << Modules::listTextColect.size();
  // Were a finished mission still counting, further tokens could pay it again and the boards would
  // rise by more than 4.
  Frames(60 * 5);  // more tokens of the road go by
  EXPECT_EQ(Modules::totalSkis, boards + 4) << "paid once";
  EXPECT_EQ(Modules::totalKey, keys + 3);
  EXPECT_EQ(SaveLoadData::LoadData("SaveSkis", true), std::to_string(boards + 4)) << "the reward is in the store";
}

// No service at all, or one that is gone: the dialogs show their empty text,
// their one button closes them, and a run still starts.
TEST_F(OfferDialogs, WithoutAServiceTheDialogsAreEmptyAndTheGamePlaysOn) {
  std::string gone;
  {
    // The service lives only inside this block. Its address is kept, but by the time the game
    // asks, nothing listens there.
    CannedService service({"null"});
    gone = service.url("/offers");
  }
  // Two ways of having no service: no link at all, and a link whose connection fails. Both must
  // end in the same empty dialogs.
  for (const std::string& link : {std::string(), gone}) {
    configure = [&] { Modules::linkGetMissions = Modules::linkGetChallenge = link; };
    Launch();
    ASSERT_TRUE(Until(Settled, 60 * 10));
    struct Case {
      Dialog dialog;
      const LanguageText& none;
    };
    for (const Case& c :
         {Case{kMissions, AllLanguages::menuNoMissions}, Case{kChallenge, AllLanguages::menuNoChallenge}}) {
      Open(c.dialog);
      // Waits again after opening, so that a fetch begun by the dialog is over before its text is
      // read.
      ASSERT_TRUE(Until(Settled, 60 * 10));
      Frames(2);
      EXPECT_EQ(TextOf(In(c.dialog.box, "Panel/textNoContent")), Say(c.none))
          << c.dialog.box << " link '" << link << "'";
      EXPECT_EQ(In(c.dialog.box, "Panel/parentContent"), nullptr);
      // The label stays on Apply with no offer to take, and pressing it then just closes the box.
      EXPECT_EQ(Label(c.dialog), Say(AllLanguages::menuApply));
      PressApplyCancel(c.dialog);
      Frames(20);
      EXPECT_EQ(Shown(c.dialog.box), nullptr) << "with nothing to apply the button closes it";
    }
    // Neither the failed fetch nor the press on Apply may leave a record behind.
    EXPECT_TRUE(Modules::dataMissionsUse.empty());
    EXPECT_TRUE(Modules::dataChallengeUse.empty());
    EXPECT_TRUE(StartRun());
  }
}
