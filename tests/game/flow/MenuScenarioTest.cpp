// The main screen as a player meets it: from the menu through pointer events
// and keys into a run, the pause and its countdown, the back key, the
// settings and the language list, the free-key offer's timer.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include "MenuGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Language.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/flow/MessageBuyKeys.h"
#include "game/flow/PageMainGame.h"
#include "game/hero/HeroController.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/LanguageTextComponent.h"
#include "game/progression/BridgeHooks.h"
#include "game/progression/ModulesSave.h"
#include "game/state/Modules.h"

using engine::platform::SystemLanguage;
namespace {
// The Key helper takes an int, so the conversion is made once here.
constexpr int kEscape = static_cast<int>(engine::Key::Escape);

bool playing() { return Modules::statusGame == StatusGame::play; }
// Serves as the sign that the countdown is over, since a pause holds the time scale at 0.
bool resumed() { return engine::Time::timeScale() == 1; }
// Finds the part of a settings row that is tapped and read: "RowMusic" becomes
// "Panel/RowMusic/Value" under the settings dialog. Gives null while that dialog is closed.
engine::GameObject* value(const char* row) {
  return MenuGame::ShownIn("mesSetting", (std::string("Panel/") + row + "/Value").c_str());
}
}  // namespace

class MenuScenario : public MenuGame {};

TEST_F(MenuScenario, ATapOnTheMenuPlaysTheStartSequenceIntoTheRun) {
  Launch();
  ASSERT_EQ(Modules::statusGame, StatusGame::menu);
  ASSERT_NE(Shown("containUIMenu"), nullptr);
  TapAt({240, 420});
  EXPECT_EQ(Shown("containUIMenu"), nullptr) << "the menu hides at the tap";
  // The two waits keep the order apart: the status must first reach start and only then play.
  // Waiting for play alone would also accept a run that skipped the start sequence.
  ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::start; }, 200));
  ASSERT_TRUE(RunUntil(playing, 400));
  EXPECT_NE(Shown("containUIPlay"), nullptr);
  EXPECT_NE(Shown("ButtonPause"), nullptr);
}

TEST_F(MenuScenario, PauseStopsTimeAndOnlyTheCountdownResumesIt) {
  Launch();
  ASSERT_TRUE(StartRun());
  Frames(30);
  Tap(Shown("ButtonPause"));
  ASSERT_NE(Shown("mesPauseGame"), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // The score grows as the run goes on, so it serves as a gauge. It must be equal after 120 paused
  // frames and higher 30 frames after the countdown.
  const float score = Modules::scorePlayer;
  Frames(120);
  EXPECT_EQ(Modules::scorePlayer, score) << "nothing runs while paused";
  Tap(ShownIn("mesPauseGame", "Panel/ButtonResume"));
  ASSERT_NE(Shown("mesCountTime"), nullptr) << "resume goes through the countdown";
  EXPECT_EQ(engine::Time::timeScale(), 0) << "still stopped while it counts";
  // Frames still pass while the time scale is 0, so the countdown can finish. It gets 240 of them,
  // four seconds.
  ASSERT_TRUE(RunUntil(resumed, 60 * 4));
  EXPECT_EQ(Shown("mesCountTime"), nullptr);
  EXPECT_TRUE(playing());
  Frames(30);
  EXPECT_GT(Modules::scorePlayer, score);
}

TEST_F(MenuScenario, HomeFromPauseBanksTheCoinsAndKeepsOnlyAHigherBest) {
  struct Case {
    float best, run, expected;
  };
  // The first case has a best of 500 and a run of 120, so 500 stays. In the second a best of 50 is
  // beaten and becomes 120.
  for (const Case c : {Case{500, 120, 500}, Case{50, 120, 120}}) {
    Launch();
    ASSERT_TRUE(StartRun());
    Modules::totalScore = c.best;
    ModulesSave::SaveScore();
    // Read anew in each round, because the save folder lives on: the second round starts with the
    // 7 coins banked by the first.
    const int bank = Modules::totalCoin;
    Modules::coinPlayer = 7;
    Modules::scorePlayer = c.run;
    Key(kEscape);
    ASSERT_NE(Shown("mesPauseGame"), nullptr) << "the back key pauses a run";
    // The run may score a little more between setting the number and the pause. The exact
    // expectation is therefore taken from the live score, and the round number of the case is only
    // held to within 1.
    const float expected = std::max(c.best, Modules::scorePlayer);
    Tap(ShownIn("mesPauseGame", "Panel/ButtonHome"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::totalCoin, bank + 7);
    EXPECT_NEAR(Modules::totalScore, expected, 0.01f);
    EXPECT_NEAR(Modules::totalScore, c.expected, 1) << "the run's score, as it stood at the pause";
    // What was banked is in the store.
    Launch();
    EXPECT_EQ(Modules::totalCoin, bank + 7);
    EXPECT_NEAR(Modules::totalScore, expected, 0.5f) << "the store keeps whole points";
  }
}

TEST_F(MenuScenario, TheBackKeyPausesARunOpensSettingsOnTheMenuAndClosesOnlyTheTopDialog) {
  Launch();
  Key(kEscape);
  ASSERT_NE(Shown("mesSetting"), nullptr) << "on the menu: settings";
  Tap(value("RowLanguage"));
  ASSERT_NE(Shown("listLanguageBox"), nullptr);
  // Two dialogs are open, settings with the language list on top. One press may close only the
  // list; the frames after it let the closing finish before the lookup.
  Key(kEscape);
  Frames(20);
  EXPECT_EQ(Shown("listLanguageBox"), nullptr) << "the list on top closes first";
  EXPECT_NE(Shown("mesSetting"), nullptr);
  Key(kEscape);
  Frames(20);
  EXPECT_EQ(Shown("mesSetting"), nullptr);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);

  ASSERT_TRUE(StartRun());
  Key(kEscape);
  ASSERT_NE(Shown("mesPauseGame"), nullptr) << "in a run: pause";
  // The frames leave time for a pause dialog that wrongly reacted to its own opening press to
  // disappear.
  Frames(20);
  EXPECT_NE(Shown("mesPauseGame"), nullptr) << "the press that opened it does not close it";
  Key(kEscape);
  EXPECT_NE(Shown("mesCountTime"), nullptr) << "back from the pause resumes through the countdown";
  ASSERT_TRUE(RunUntil(resumed, 60 * 4));
  // A dialog already open in a run takes the key itself.
  Modules::mesSaveMeBox->setActive(true);
  Key(kEscape);
  EXPECT_EQ(Shown("mesPauseGame"), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(MenuScenario, EachSettingTakesEffectAndIsStillSetAfterARestart) {
  Launch();
  Key(kEscape);
  ASSERT_NE(Shown("mesSetting"), nullptr);
  Tap(value("RowMusic"));
  Tap(value("RowSounds"));
  Tap(value("RowCompetitor"));
  // Checked before the tap, so that its absence afterwards can only come from the setting.
  ASSERT_NE(Shown("CurvedWorld"), nullptr);
  Tap(value("RowCurvedWorld"));
  EXPECT_EQ(Shown("CurvedWorld"), nullptr) << "the bend is switched off at once";
  const char* off = AllLanguages::menuOff[0].c_str();
  EXPECT_EQ(TextOf(value("RowMusic")), off);
  // Three presses from high: low, medium, high; the last one stays.
  std::vector<std::string> levels;
  for (int i = 0; i < 3; ++i) {
    Tap(value("RowEffects"));
    levels.push_back(TextOf(value("RowEffects")));
  }
  EXPECT_EQ(levels, (std::vector<std::string>{AllLanguages::menuLow[0], AllLanguages::menuMedium[0],
                                              AllLanguages::menuHigh[0]}));
  // A fourth press moves from high on to low. That is the level expected after the restart, where
  // it reads as 2.
  Tap(value("RowEffects"));

  // The second launch has only the save folder to go by, so each value below must have been
  // written when it was changed.
  Launch();
  EXPECT_EQ(Modules::volumeBackground, 0);
  EXPECT_EQ(Modules::volumeAction, 0);
  EXPECT_EQ(Modules::countryEnemy, 0);
  EXPECT_EQ(Modules::curvedWorld, 0);
  EXPECT_EQ(Modules::reducedEffect, 2);
  EXPECT_EQ(Shown("CurvedWorld"), nullptr);
}

TEST_F(MenuScenario, TheFreeKeyWaitsAcrossARestartAndNeverPaysForASetBackClock) {
  // The full wait is 15 seconds. After 5 of them the bar stands at 5 / 15, a third; after 20 more
  // it is 25 seconds, and the bar stops at 1.
  Launch();  // the first launch stamps the wait
  clock->advance(5);
  Tap(ShownIn("PillKeys", "ButtonFree"));
  ASSERT_NE(Shown("getKeysBox"), nullptr);
  // Looks the bar up on each call, because the restart in between rebuilds the dialog and an
  // earlier pointer would be dead.
  auto fill = [] {
    return Shown("getKeysBox")
        ->transform()
        .find("Panel/Progress/Fill")
        ->gameObject()
        .getComponent<engine::Image>()
        ->fillAmount();
  };
  EXPECT_NEAR(fill(), 5 / 15.f, 1e-3);
  EXPECT_EQ(TextOf(ShownIn("getKeysBox", "Panel/textStatus")), AllLanguages::menuPleaseWait[0]);

  clock->advance(20);
  Launch();
  const int keys = Modules::totalKey;
  Tap(ShownIn("PillKeys", "ButtonFree"));
  EXPECT_EQ(fill(), 1) << "the wait is counted from the first launch, across the restart";
  EXPECT_EQ(TextOf(ShownIn("getKeysBox", "Panel/textStatus")), AllLanguages::menuClickView[0]);

  clock->advance(-3600);  // the clock is set back an hour
  // A little over one second of frames, so that the open dialog gets to look at the clock again.
  Frames(70);
  EXPECT_EQ(Modules::totalKey, keys) << "nothing is taken away";
  EXPECT_EQ(fill(), 0);
  EXPECT_EQ(TextOf(ShownIn("getKeysBox", "Panel/textStatus")), AllLanguages::menuPleaseWait[0]);
  // One second more than the full wait, counted from the moment the earlier time was noticed. The
  // bar is full again, yet the key count stays, as a full bar only makes the offer available.
  clock->advance(16);
  Frames(70);
  EXPECT_EQ(fill(), 1) << "it waits again from the moment it noticed";
  EXPECT_EQ(Modules::totalKey, keys) << "and grants nothing by itself";
}

TEST_F(MenuScenario, ChoosingALanguageRefreshesTheMenuTheDialogAndThePauseAtOnce) {
  Launch();
  Key(kEscape);
  Tap(value("RowLanguage"));
  Frames(2);
  // Rows are numbered like the language tables, so Row6 belongs to index 6 in each list compared
  // below.
  engine::GameObject* arabic = ShownIn("listLanguageBox", "Panel/contentList/Row6");
  ASSERT_NE(arabic, nullptr);
  EXPECT_EQ(TextOf(arabic), AllLanguages::listLanguage[6]);
  Tap(arabic);
  EXPECT_EQ(Modules::indexLanguage, 6);
  EXPECT_EQ(engine::Ui::language(), engine::Language::Arabic) << "shaped right to left from now on";
  // These texts are on screen already and are read with no restart and no reopening. The pause
  // dialog is checked later, at its next opening.
  EXPECT_EQ(Page().textTapToPlay->text, AllLanguages::menuTapToPlay[6]);
  EXPECT_EQ(TextOf(ShownIn("mesSetting", "Panel/Ribbon/textTitle")), AllLanguages::menuSetting[6]);
  EXPECT_EQ(TextOf(ShownIn("mesSetting", "Panel/RowLanguage/Value")), AllLanguages::listLangShort[6]);
  // Reopening the list leaves one row per language.
  Tap(value("RowLanguage"));
  Frames(2);
  int rows = 0;
  // Counts one "Name" text per row. Rows left over from the first opening would double the 11 to
  // 22.
  for (auto* t : Shown("contentList")->getComponentsInChildren<engine::Text>(false))
    rows += t->gameObject().name() == "Name";
  EXPECT_EQ(rows, 11);
  Key(kEscape);
  Frames(20);
  Key(kEscape);
  ASSERT_TRUE(StartRun());
  Key(kEscape);
  EXPECT_EQ(TextOf(ShownIn("mesPauseGame", "Panel/Ribbon/textTitle")), AllLanguages::playPaused[6]);
  EXPECT_EQ(TextOf(ShownIn("mesPauseGame", "Panel/ButtonHome")), AllLanguages::playGoHome[6]);
}

TEST_F(MenuScenario, AFrenchDeviceStartsInFrenchUntilThePlayerChoosesAndThenTheChoiceStays) {
  Launch(SystemLanguage::French);
  EXPECT_EQ(Modules::indexLanguage, 2);
  EXPECT_EQ(Page().textTapToPlay->text, AllLanguages::menuTapToPlay[2]);
  Key(kEscape);
  Tap(value("RowLanguage"));
  Frames(2);
  Tap(ShownIn("listLanguageBox", "Panel/contentList/Row7"));
  // The choice changes the index from 2 to 7 and turns the automatic check off. That stored 0 is
  // what keeps the Russian device of the next launch from being followed.
  ASSERT_EQ(Modules::indexLanguage, 7);
  EXPECT_EQ(Modules::autoCheckLang, 0);
  Launch(SystemLanguage::Russian);
  EXPECT_EQ(Modules::indexLanguage, 7) << "the device's new language does not override the choice";
}

TEST_F(MenuScenario, TheMenuCountersShowAGainAndALossAsTheyHappen) {
  Launch();
  // Lets the counters settle on the loaded stock first, so that the changes seen below are the two
  // made here.
  Frames(150);
  Modules::totalKey -= 3;
  Modules::totalSkis += 2;
  bool sawLoss = false, sawGain = false;
  // The small change texts come and go, and need not be visible together. Each frame is searched
  // and each sighting remembered, until both were seen or 150 frames are over.
  for (int i = 0; i < 150 && !(sawLoss && sawGain); ++i) {
    Frames(1);
    for (auto* t : Shown("containUIMenu")->getComponentsInChildren<engine::Text>(false))
      if (t->gameObject().name() == "TextXPoint") {
        sawLoss |= t->text == "-3";
        sawGain |= t->text == "+2";
      }
  }
  EXPECT_TRUE(sawLoss) << "a loss reads -3";
  EXPECT_TRUE(sawGain);
  // By now the counter itself must have arrived at the new number, not only have shown the
  // difference.
  Frames(30);
  EXPECT_EQ(Page().textKey->text, std::to_string(Modules::totalKey));
}

TEST_F(MenuScenario, AChineseDeviceGetsTheChineseWidgetTextsWithTheirFullerFormsAndLineBreaks) {
  struct Case {
    SystemLanguage device;
    Language expected;
  };
  // The widget carries only Chinese and English. A German device has to end up with English, where
  // the star turns into a line break: "CANCEL*NOW" reads "CANCEL" above "NOW". The single Chinese
  // character is widened to the two-character word.
  for (const Case c :
       {Case{SystemLanguage::ChineseTraditional, Language::Chinese}, Case{SystemLanguage::German, Language::English}}) {
    LanguageManager::isLoad = false;  // a new launch decides again
    Launch(c.device);
    EXPECT_EQ(LanguageManager::mLanguage, c.expected);
    engine::GameObject* o = engine::GameObject::create("Publisher", nullptr);
    // Kept inactive until both texts are filled in, so that the widget finds them when it is
    // switched on.
    o->setActive(false);
    auto* text = o->addComponent<engine::Text>();
    auto* widget = o->addComponent<LanguageTextComponent>();
    widget->ChineseText = "不";
    widget->EnglishText = "CANCEL*NOW";
    o->setActive(true);
    EXPECT_EQ(text->text, c.expected == Language::Chinese ? "取消" : "CANCEL\nNOW");
  }
  // The flag is static and outlives the test, so it is cleared for whichever test comes next.
  LanguageManager::isLoad = false;
}

TEST_F(MenuScenario, AStaleHeroOrBoardCodeFallsBackToTheFirstSoTheMenuAlwaysHasAHero) {
  Launch();
  // Codes that match no hero and no board. They are replaced while building the hero for the menu,
  // hence the way into a run and home again.
  Modules::codeHeroUse = "999";
  Modules::codeSkisUse = "999";
  ASSERT_TRUE(StartRun());
  Key(kEscape);
  Tap(ShownIn("mesPauseGame", "Panel/ButtonHome"));
  ASSERT_NE(Modules::mainCharacter.get(), nullptr);
  EXPECT_EQ(Modules::mainCharacter->getComponent<HeroController>()->idHero, "001");
  EXPECT_EQ(Modules::codeHeroUse, "001");
  // A std::function, because the search calls itself by name. It goes down the whole tree, as the
  // board hangs somewhere below the hero and need not be a direct child.
  std::function<bool(const engine::Transform&)> carries = [&](const engine::Transform& t) {
    for (const engine::Transform* c : t.children())
      if (c->gameObject().name() == "Skis" || carries(*c)) return true;
    return false;
  };
  EXPECT_TRUE(carries(Modules::mainCharacter->transform())) << "with the first board under his arm";
}

TEST_F(MenuScenario, AVideoAnswerAfterTheBuyKeysDialogHasClosedRevivesNobody) {
  Launch();
  std::function<void(bool)> pending;
  // The hook accepts the request and keeps the callback instead of answering, so that the test
  // decides when the video ends. It refers to a local variable and must be cleared before the test
  // returns.
  BridgeHooks::video.fill([&](const std::string&, const std::function<void(bool)>& done) {
    pending = done;
    return true;
  });
  ASSERT_TRUE(StartRun());
  // The run as a crash with too few keys leaves it.
  Modules::statusGame = StatusGame::over;
  engine::GameObject* dialog = Modules::mesNotEnoughKey.get();
  dialog->setActive(true);
  dialog->getComponent<MessageBuyKeys>()->StartShowMessage();
  Tap(ShownIn("mesNotEnoughKey", "Panel/ButtonApply"));
  // Shows that the dialog really asked for a video; without a kept answer the rest would prove
  // nothing.
  ASSERT_TRUE(pending);
  Tap(ShownIn("mesNotEnoughKey", "Panel/ButtonCancel"));
  ASSERT_NE(Modules::statusGame, StatusGame::play);
  // Read after the dialog was cancelled and before the late answer, so that a revive caused by
  // that answer would raise it.
  const int revives = Modules::timeSaveMe;
  pending(true);
  Frames(10);
  EXPECT_NE(Modules::statusGame, StatusGame::play) << "the game is over; the late answer changes nothing";
  EXPECT_EQ(Modules::timeSaveMe, revives);
  BridgeHooks::video.clear();
}

TEST_F(MenuScenario, TheWindowLosingFocusDuringARunPausesIt) {
  Launch();
  engine::InputEvent lost;
  lost.type = engine::InputEvent::Type::FocusLost;
  // The same event is pushed twice, first on the menu and then in a run. Only the game's status
  // differs, so it alone decides whether a pause follows.
  engine::Input::push(lost);
  Frames(2);
  EXPECT_EQ(Shown("mesPauseGame"), nullptr) << "nothing to pause on the menu";
  ASSERT_TRUE(StartRun());
  engine::Input::push(lost);
  Frames(2);
  EXPECT_NE(Shown("mesPauseGame"), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}
