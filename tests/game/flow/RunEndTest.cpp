// What a crash leads to, as the player meets it: the save-me offer, the
// buy-keys dialog, the results page and on into the next run, driven through
// the frame loop by taps on the widgets and keys.
#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/ChangeHeightFog.h"
#include "game/flow/MessageSaveMe.h"
#include "game/flow/PageMainGame.h"
#include "game/hero/HeroController.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/PageAchievement.h"
#include "game/state/Modules.h"

namespace {

// Plain functions, so that they can be handed to RunUntil by name as well as called in a check.
bool over() { return Modules::statusGame == StatusGame::over; }
bool playing() { return Modules::statusGame == StatusGame::play; }

class RunEnd : public RunScene {
 protected:
  void SetUp() override {
    RunScene::SetUp();
    Build();
  }

  // Into the run, straight into the first hurdle, until the offer shows.
  void CrashIntoSaveMe() {
    // Nobody steers, so the hero meets the first hurdle in his lane by himself. Each wait has a
    // limit of 300 frames, five seconds of game time, so a run that never crashes fails the test
    // and does not hang it.
    ASSERT_TRUE(TapToPlay());
    ASSERT_TRUE(RunUntil(over, 300));
    ASSERT_TRUE(RunUntil([] { return Shown("mesSaveMeBox") != nullptr; }, 300)) << "the offer follows the fall";
  }

  static MessageSaveMe* Offer() { return Modules::mesSaveMeBox->getComponent<MessageSaveMe>(); }
  static PageAchievement* Results() {
    return Modules::containAchievement->transform().find("MainCamera")->gameObject().getComponent<PageAchievement>();
  }
  // The widget must be showing: Shown gives null for a hidden one, and the result is used without
  // a check.
  static std::string TextOf(const char* name) { return Shown(name)->getComponent<engine::Text>()->text; }
  static bool BuyKeysShown() { return Shown("mesNotEnoughKey") != nullptr; }
  static bool ResultsShown() { return Shown("CanvasAchievement") != nullptr; }
};

TEST_F(RunEnd, PayingOnTheOfferRevivesAndTheNextOfferCostsTwice) {
  CrashIntoSaveMe();
  EXPECT_EQ(Offer()->textKey->text, "1");
  EXPECT_EQ(Offer()->totalTextKey->text, "10");
  // Looked up once and kept, so that the second tap goes to the same button even though the dialog
  // is already closing.
  engine::GameObject* pay = Shown("ButtonSaveMe");
  Tap(pay);
  Tap(pay);  // again while the panel shrinks away
  EXPECT_EQ(Modules::totalKey, 9) << "one revive, paid once";
  EXPECT_EQ(Modules::timeSaveMe, 1);
  EXPECT_TRUE(playing());
  // A full second of running, long enough to show that he does not fall again over the same
  // hurdle.
  Frames(60);
  EXPECT_TRUE(playing()) << "the hurdle he hit was cleared away";
  EXPECT_EQ(Hero()->statusHero, StatusHero::run);
  EXPECT_EQ(Shown("mesSaveMeBox"), nullptr);

  ASSERT_TRUE(RunUntil(over, 600)) << "on to the next obstacle in his lane";
  ASSERT_TRUE(RunUntil([] { return Shown("mesSaveMeBox") != nullptr; }, 300));
  // The price doubles with every revive of the run: 1 key, then 2, then 4. The first revive left 9
  // of the 10 keys.
  EXPECT_EQ(Offer()->textKey->text, "2");
  EXPECT_EQ(Offer()->totalTextKey->text, "9");
}

TEST_F(RunEnd, TimeUpLeadsToBuyKeysWhereCancellingEndsOnTheResultsAndPlayStartsAfresh) {
  ASSERT_TRUE(TapToPlay());
  // Kept only to compare addresses later; the next run must have made another hero.
  engine::GameObject* firstHero = Modules::mainCharacter.get();
  // Set after the start, because starting a run puts its coins back to 0, as the end of this test
  // shows.
  Modules::coinPlayer = 37;
  Modules::scorePlayer = 1234;
  Modules::totalScore = 5000;  // a run below the best goes straight to the results
  ASSERT_TRUE(RunUntil(over, 300));
  ASSERT_TRUE(RunUntil([] { return Shown("mesSaveMeBox") != nullptr; }, 300));
  // Three seconds are 180 frames, and ten more leave some slack for the dialogs to change over.
  ASSERT_TRUE(RunUntil(BuyKeysShown, 3 * 60 + 10)) << "three seconds of offer";
  EXPECT_EQ(Shown("mesSaveMeBox"), nullptr);
  EXPECT_EQ(Modules::totalKey, 10) << "letting the offer pass costs nothing";
  EXPECT_EQ(TextOf("textNeedKeys"), "NEED KEYS: 1");
  EXPECT_EQ(TextOf("textTotalKeySave"), "10");
  Frames(120);
  EXPECT_TRUE(BuyKeysShown()) << "no time limit here";

  Tap(Shown("ButtonCancel"));
  ASSERT_TRUE(ResultsShown());
  EXPECT_FALSE(Modules::containMainGame->activeSelf());
  // Cancelling is what ends the run for good, and by then its 37 coins have been added to the
  // total.
  EXPECT_EQ(Modules::totalCoin, 37);
  EXPECT_FLOAT_EQ(Modules::totalScore, 5000) << "a run below the best leaves it";
  Frames(30);
  PageAchievement* page = Results();
  EXPECT_EQ(page->textHighScore->text, "1234");
  EXPECT_EQ(page->textHighCoin->text, "37");
  EXPECT_EQ(page->fbScore->text, "5000");
  EXPECT_EQ(page->textCoin->text, "37");
  EXPECT_TRUE(page->doubleCoin->interactable());

  Tap(Shown("ButtonPlay"));
  EXPECT_FALSE(ResultsShown());
  // No tap is sent here, unlike at the first start: the button alone has to lead past the menu.
  ASSERT_TRUE(RunUntil(playing, 300)) << "play goes straight into the next run";
  EXPECT_NE(Modules::mainCharacter.get(), firstHero);
  EXPECT_EQ(Modules::coinPlayer, 0);
  EXPECT_EQ(Modules::timeSaveMe, 0);
}

// With no video to show, the double-coins offer says so on screen and stops
// blinking; the message goes by itself.
TEST_F(RunEnd, ARefusedDoubleCoinsVideoIsToldOnScreen) {
  ASSERT_TRUE(TapToPlay());
  Modules::coinPlayer = 37;
  ASSERT_TRUE(RunUntil(over, 300));
  // Waits straight through the fall and the unanswered offer, so eight seconds cover both where
  // the other tests wait for each in turn.
  ASSERT_TRUE(RunUntil(BuyKeysShown, 8 * 60));
  Tap(Shown("ButtonCancel"));
  ASSERT_TRUE(ResultsShown());
  Frames(20);
  Tap(Shown("DoubleCoin"));
  ASSERT_NE(Shown("PanelToast"), nullptr) << "the refusal is visible";
  EXPECT_EQ(TextOf("TextToast"), AllLanguages::no404[Modules::indexLanguage]);
  // Still the coins of the run alone; a paid double would have made it 74.
  EXPECT_EQ(Modules::totalCoin, 37);
  PageAchievement* page = Results();
  auto* image = page->doubleCoin->gameObject().getComponent<engine::Graphic>();
  EXPECT_EQ(image->color, page->colorBlinkCoinA);
  Frames(60);
  // The colour is compared twice, a second apart, as a single look could catch a blinking button
  // just as it passes through this colour.
  EXPECT_EQ(image->color, page->colorBlinkCoinA) << "no more blinking";
  Frames(120);
  EXPECT_EQ(Shown("PanelToast"), nullptr) << "gone by itself";
  EXPECT_TRUE(ResultsShown());
}

TEST_F(RunEnd, TooFewKeysOpenBuyKeysWithThePriceAndKeepTheKeys) {
  ASSERT_TRUE(TapToPlay());
  // Two revives already used make the price 4, so 3 keys are one short. Both values are written
  // after the start, since a new run sets the revive count back to 0.
  Modules::timeSaveMe = 2;  // the third crash of the run
  Modules::totalKey = 3;
  ASSERT_TRUE(RunUntil(over, 300));
  ASSERT_TRUE(RunUntil([] { return Shown("mesSaveMeBox") != nullptr; }, 300));
  EXPECT_EQ(Offer()->textKey->text, "4");
  Tap(Shown("ButtonSaveMe"));
  ASSERT_TRUE(BuyKeysShown());
  EXPECT_EQ(TextOf("textNeedKeys"), "NEED KEYS: 4");
  EXPECT_EQ(TextOf("textTotalKeySave"), "3");
  Tap(Shown("ButtonApply"));
  EXPECT_TRUE(BuyKeysShown()) << "no video to watch: the dialog stays";
  EXPECT_TRUE(over());
  Tap(Shown("ButtonCancel"));
  EXPECT_TRUE(ResultsShown());
  EXPECT_EQ(Modules::totalKey, 3);
}

TEST_F(RunEnd, TheBackKeyOnTheResultsGoesHomeToTheMenu) {
  CrashIntoSaveMe();
  ASSERT_TRUE(RunUntil(BuyKeysShown, 3 * 60 + 10));
  Tap(Shown("ButtonCancel"));
  ASSERT_TRUE(ResultsShown());
  // The press and the release get a frame each, so the game sees the key go down before it comes
  // up.
  engine::Input::pushKey(engine::Key::Escape, true);
  Frames(1);
  engine::Input::pushKey(engine::Key::Escape, false);
  Frames(1);
  EXPECT_FALSE(ResultsShown());
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_TRUE(page->containUIMenu->activeSelf());
  // Two seconds at the menu without a touch must not begin a run, in contrast to the play button
  // on the results.
  Frames(120);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "home waits for a tap";
}

// Back at the menu the world has its ground-level look again, whatever a
// flight left of the height fog, and the fog stays put until the next flight.
TEST_F(RunEnd, GoingHomeBringsBackTheGroundLevelFog) {
  // Added before the crash, so it has frames in which to start before going home relies on it; the
  // checks below read the fog distances it keeps.
  auto* heightFog = page->gameObject().addComponent<ChangeHeightFog>();
  CrashIntoSaveMe();
  ASSERT_TRUE(RunUntil(BuyKeysShown, 3 * 60 + 10));
  Tap(Shown("ButtonCancel"));
  ASSERT_TRUE(ResultsShown());
  engine::Fog& fog = engine::RenderSettings::global().fog;
  // Written straight into the global fog settings in place of a real flight, so that there is
  // something to put back.
  fog.start = 4;
  fog.end = 31;
  Tap(Shown("ButtonGoHome"));
  ASSERT_FALSE(ResultsShown());
  EXPECT_FLOAT_EQ(fog.start, heightFog->fogOrigin[0]);
  EXPECT_FLOAT_EQ(fog.end, heightFog->fogOrigin[1]);
  EXPECT_FALSE(heightFog->isEnabled());
}

}  // namespace
