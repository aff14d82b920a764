// The results page: what it counts up after a run and when opened from the
// menu, the double-coins offer, and the ways back to the game.
#include "game/progression/PageAchievement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BridgeHooks.h"
#include "game/progression/EffectUpScore.h"
#include "tests/support/EngineTest.h"

namespace {

// Stands for the main game controller: hears what the page asks of it.
class MainProbe : public engine::Component {
 public:
  // Calls in the order they arrived, so a test can compare the whole list and an extra call fails
  // it too.
  std::vector<std::string> heard;
  void ResetGame() { heard.push_back("ResetGame"); }
  void CheckTapNow() { heard.push_back("CheckTapNow"); }
  // Makes the two methods callable by name. The strings must match the names the page asks for, or
  // the probe hears nothing.
  const engine::MethodTable* methods() const override {
    static const auto table = engine::MethodTable::of<MainProbe>(
        {{"ResetGame", &MainProbe::ResetGame}, {"CheckTapNow", &MainProbe::CheckTapNow}});
    return &table;
  }
};

class Results : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* game = engine::GameObject::create("containMainGame");
    main = engine::GameObject::create("MainCamera", &game->transform())->addComponent<MainProbe>();
    // The game is hidden while the results page is open, so the tests can see the page bring it
    // back.
    game->setActive(false);
    Modules::containMainGame = game;
    engine::GameObject* container = engine::GameObject::create("containAchievement");
    Modules::containAchievement = container;
    page = engine::GameObject::create("MainCamera", &container->transform())->addComponent<PageAchievement>();
    page->textKey = Text("textKey", container);
    page->textCoin = Text("textCoin", container);
    page->fbScore = Text("fbScore", container);
    page->textHighScore = Text("textHighScore", container);
    // The count-up sits on the same object as the text it drives, here and for the coins below.
    page->textHighScore->gameObject().addComponent<EffectUpScore>();
    page->textHighCoin = Text("textHighCoin", container);
    page->textHighCoin->gameObject().addComponent<EffectUpScore>();
    engine::GameObject* button = engine::GameObject::create("DoubleCoin", &container->transform());
    button->addComponent<engine::Image>();
    page->doubleCoin = button->addComponent<engine::Button>();
    label = Text("Text", button);
  }
  void TearDown() override { EngineTest::TearDown(); }

  static engine::Text* Text(const char* name, engine::GameObject* parent) {
    return engine::GameObject::create(name, &parent->transform())->addComponent<engine::Text>();
  }
  static void Wait(float seconds) { engine::Loop::runSeconds(seconds); }
  engine::Color ButtonColor() const { return page->doubleCoin->gameObject().getComponent<engine::Image>()->color; }

  // Game over has banked the run's 37 coins.
  void FromARun() {
    Modules::statusGame = StatusGame::over;
    Modules::scorePlayer = 1234;
    Modules::coinPlayer = 37;
    Modules::totalCoin = 37;
    // Tells the page that there is a run to show. CallStart clears it, so opening the page again
    // without setting it shows the totals.
    Modules::showScorePlay = true;
    page->CallStart();
  }

  MainProbe* main = nullptr;
  PageAchievement* page = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(Results, AfterARunItCountsTheRunAndTheOfferBlinksEveryHalfSecond) {
  FromARun();
  EXPECT_FALSE(Modules::showScorePlay) << "read once";
  // Long enough for the count-up to land, yet short of the second blink. The offer is in its B
  // colours by now, in A after 0.9 seconds and in B again after 1.4.
  Wait(0.4f);
  EXPECT_EQ(page->textHighScore->text, "1234");
  EXPECT_EQ(page->textHighCoin->text, "37");
  EXPECT_EQ(page->textCoin->text, "37");
  EXPECT_EQ(page->textKey->text, "10");
  // The run's 1234 goes to textHighScore alone; this text does not take it over.
  EXPECT_EQ(page->fbScore->text, "100");
  EXPECT_TRUE(page->doubleCoin->interactable());
  EXPECT_EQ(ButtonColor(), page->colorBlinkCoinB);
  EXPECT_EQ(label->color, page->colorBlinkTextB);
  Wait(0.5f);
  EXPECT_EQ(ButtonColor(), page->colorBlinkCoinA);
  EXPECT_EQ(label->color, page->colorBlinkTextA);
  Wait(0.5f);
  EXPECT_EQ(ButtonColor(), page->colorBlinkCoinB);
}

TEST_F(Results, DoubleCoinsPaysTheRunsCoinsOnceMoreAndEndsTheOffer) {
  FromARun();
  // An unwatched video pays nothing but does not use up the offer, so the true answer after it
  // still pays: 37 + 37 = 74.
  page->CallReward(false);
  EXPECT_EQ(Modules::totalCoin, 37);
  page->CallReward(true);
  EXPECT_EQ(Modules::totalCoin, 74);
  EXPECT_EQ(page->textCoin->text, "74");
  page->CallReward(true);
  EXPECT_EQ(Modules::totalCoin, 74) << "a second answer of the video pays nothing";
  // The run flag is already cleared, so this opening finds no run and makes no new offer.
  page->CallStart();
  page->CallReward(true);
  EXPECT_EQ(Modules::totalCoin, 74) << "nor does the page opened again for the same run";
  EXPECT_FALSE(page->doubleCoin->interactable());
  Wait(1.2f);
  // Opened without a run, the page counts up to the total of 74 rather than to the run's 37.
  EXPECT_EQ(page->textHighCoin->text, "74");
  EXPECT_EQ(ButtonColor(), page->colorBlinkCoinA) << "no more blinking";
}

// A refused video always says so on screen. A video service that answers
// "not watched" may do better next time, so the offer keeps blinking; with no
// service at all the blinking stops, the button still there to say why.
struct Refusal {
  const char* name;
  // Whether a video service is hooked in. If not, the hook stays empty and the page has to cope
  // with that.
  bool service;
  // Whether the button still changes colour after the refusal.
  bool keepsBlinking;
};

class RefusedVideo : public Results, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedVideo, LeavesTheCoinsAndShowsTheToast) {
  std::vector<std::string> toasts;
  BridgeHooks::toast.fill([&](const std::string& text) { toasts.push_back(text); });
  std::vector<std::string> asked;
  if (GetParam().service)
    BridgeHooks::video.fill([&](const std::string& parameter, const std::function<void(bool)>& done) {
      asked.push_back(parameter);
      // Answers "not watched" before the call returns, so the page must be ready for its callback
      // while it is still asking. The true below says only that the request was taken.
      done(false);
      return true;
    });
  FromARun();
  // Lets the blinking begin before the button is pressed.
  Wait(0.1f);
  page->DoubleCoins();
  EXPECT_EQ(Modules::totalCoin, 37);
  EXPECT_EQ(toasts, std::vector<std::string>{AllLanguages::no404[Modules::indexLanguage]});
  EXPECT_EQ(asked, GetParam().service ? std::vector<std::string>{"double"} : std::vector<std::string>{});
  EXPECT_TRUE(page->doubleCoin->interactable());
  const engine::Color now = ButtonColor();
  // One blink period, so an offer that is still blinking must show its other colour afterwards.
  Wait(0.5f);
  EXPECT_EQ(ButtonColor() != now, GetParam().keepsBlinking);
  if (!GetParam().keepsBlinking) {
    EXPECT_EQ(ButtonColor(), page->colorBlinkCoinA) << "at rest";
  }
  page->DoubleCoins();
  EXPECT_EQ(toasts.size(), 2u) << "every press is answered";
}

INSTANTIATE_TEST_SUITE_P(Results, RefusedVideo,
                         ::testing::Values(Refusal{"NotWatched", true, true}, Refusal{"NoVideoService", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Results, OpenedFromTheMenuItShowsTheTotalsWithTheOfferAtRest) {
  Modules::totalScore = 2500;
  Modules::totalCoin = 900;
  page->CallStart();
  // Time for two blinks, so an offer that wrongly blinked would have been seen to start.
  Wait(1.2f);
  EXPECT_EQ(page->textHighScore->text, "2500");
  EXPECT_EQ(page->textHighCoin->text, "900");
  EXPECT_FALSE(page->doubleCoin->interactable());
  EXPECT_EQ(ButtonColor(), page->colorBlinkCoinA);
  EXPECT_EQ(label->color, page->colorBlinkTextA);
  page->CallReward(true);
  EXPECT_EQ(Modules::totalCoin, 900) << "no run, nothing to double";
}

struct WayOn {
  const char* name;
  bool play;
  StatusGame status;
  // The exact calls the main game controller should hear, in order; an empty list means none.
  std::vector<std::string> asked;
  // The value expected in Modules::autoTapPlay afterwards: true when play was pressed, false on
  // the way home.
  bool autoTapPlay;
};

class ResultsWayOn : public Results, public ::testing::WithParamInterface<WayOn> {};

TEST_P(ResultsWayOn, ShowsTheMainScreenAndResetsOnlyAfterARun) {
  Modules::statusGame = GetParam().status;
  if (GetParam().play)
    page->ButtonPlayClick();
  else
    page->ButtonGoHomeClick();
  EXPECT_TRUE(Modules::containMainGame->activeSelf());
  EXPECT_FALSE(Modules::containAchievement->activeSelf());
  // The probe sits in the container that was hidden until this click, and its calls must still
  // arrive.
  EXPECT_EQ(main->heard, GetParam().asked);
  EXPECT_EQ(Modules::autoTapPlay, GetParam().autoTapPlay);
}

// After a run both buttons ask for a reset. From the menu there is nothing to reset, so play asks
// only for CheckTapNow and home asks for nothing.
INSTANTIATE_TEST_SUITE_P(Progression, ResultsWayOn,
                         ::testing::Values(WayOn{"play_after_a_run", true, StatusGame::over, {"ResetGame"}, true},
                                           WayOn{"play_from_the_menu", true, StatusGame::menu, {"CheckTapNow"}, true},
                                           WayOn{"home_after_a_run", false, StatusGame::over, {"ResetGame"}, false},
                                           WayOn{"home_from_the_menu", false, StatusGame::menu, {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
