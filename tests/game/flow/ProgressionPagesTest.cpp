// The pages coins are spent on and prizes come from, driven through the
// real scene: the shop's upgrades and consumables, the mystery boxes after a
// run or a purchase, and the high-score page after a run that beat the best.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "RunScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroController.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BridgeHooks.h"
#include "game/progression/ButtonBuyItem.h"
#include "game/progression/ButtonUpgradesItem.h"
#include "game/progression/PageOpenMysteryBox.h"
#include "game/progression/PageShopItems.h"
#include "game/progression/UpgradesController.h"
#include "game/progression/showCoin.h"
#include "game/state/Modules.h"

namespace {

class Pages : public RunScene {
 protected:
  void SetUp() override {
    RunScene::SetUp();
    Build();
  }

  static engine::GameObject* Camera(const ObjectRef& page) {
    return Modules::GetChildGameObject(page.get(), "MainCamera");
  }

  // Swaps the run for the shop by hand and sends the page its opening message, then runs one
  // frame. The tests set coins and counts before calling it, so the page opens on those values.
  void OpenShop() {
    Modules::containMainGame->setActive(false);
    Modules::containShopItem->setActive(true);
    Camera(Modules::containShopItem)->sendMessage("CallStart");
    Frames(1);
  }

  // Finds a row by component type and code together, because the same code is used by different
  // types: 2 is an upgrade as well as a consumable. The search is told to include inactive
  // children, so a row on a hidden list can be found too. Null when no row has the code.
  template <class T>
  static T* Row(int code) {
    for (T* row : Modules::containShopItem->getComponentsInChildren<T>(true))
      if (row->codeItem == code) return row;
    return nullptr;
  }

  // The buy button of a shop row, as the player presses it.
  void Buy(engine::Component* row) {
    // A failed assertion here leaves only this helper; the test that called it carries on.
    ASSERT_NE(row, nullptr);
    Tap(Modules::GetChildGameObject(&row->gameObject(), "ButtonBuy"));
  }

  // False as well when no offer exists or its view is not set, so it can be asked at any moment.
  static bool OfferShown() {
    showCoin* offer = showCoin::Find();
    return offer && offer->butView && offer->butView->activeInHierarchy();
  }

  static bool Shows(const ObjectRef& page) { return page && page->activeInHierarchy(); }
};

TEST(UpgradePrice, DoublesFromFiveHundredUpToTheCap) {
  // The price is 500 doubled once per level: level 9 gives 500 x 512 = 256000, exactly the cap,
  // and level 10 would be 512000 but is held at 256000.
  const std::array<float, 11> prices{500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 256000};
  for (int level = 0; level <= 10; ++level)
    EXPECT_FLOAT_EQ(UpgradesController::Price(level, 256000), prices[level]) << level;
  // Doubling 200 times goes far beyond what a float can hold, so this also checks that the cap
  // survives an overflowing level.
  EXPECT_FLOAT_EQ(UpgradesController::Price(200, 256000), 256000) << "far past the cap stays at the cap";
}

TEST_F(Pages, AnUpgradeTakesItsPriceRaisesTheLevelAndLengthensThePowerUp) {
  Modules::totalCoin = 600;
  OpenShop();
  Camera(Modules::containShopItem)->sendMessage("ButtonUpgradesClick");
  Frames(1);
  auto* jetpack = Row<UpgradesController>(0);
  ASSERT_NE(jetpack, nullptr);
  EXPECT_EQ(jetpack->textCost->text, "500");
  // Read before buying, since the purchase changes the answer; the check below compares the
  // difference with one level's worth of time.
  const float before = Modules::GetTimeItemUse(TypeItems::jetpack)[0];
  Buy(jetpack);
  EXPECT_EQ(Modules::totalCoin, 100);
  EXPECT_EQ(Modules::levelUpgradeRocket, 1);
  EXPECT_EQ(jetpack->textCost->text, "1000");
  // One level out of ten fills a tenth of the bar.
  EXPECT_FLOAT_EQ(jetpack->progressBox->fillAmount(), 0.1f);
  EXPECT_FLOAT_EQ(Modules::GetTimeItemUse(TypeItems::jetpack)[0], before + Modules::timeAddPerLevel);
  EXPECT_EQ(Modules::GetChildGameObject(Modules::containShopItem.get(), "TotalCoins")
                ->getComponentInChildren<engine::Text>()
                ->text,
            "100");
}

TEST_F(Pages, AtTheCapOrShortOfCoinsAnUpgradeIsRefusedForASecond) {
  struct Case {
    const char* name;
    int level, coins, levelAfter, coinsAfter;
    // A null message marks the case where the purchase goes through; the refusals name the text
    // they expect.
    const LanguageText* message;
  } cases[] = {
      {"the last level", 9, 300000, 10, 300000 - 256000, nullptr},
      {"past the cap", 10, 300000, 10, 300000, &AllLanguages::shopMaxLevel},
      {"coins short, checked first", 10, 1000, 10, 1000, &AllLanguages::shopNotEnough},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same scene serves all three cases, so level and coins are written afresh before the shop
    // opens, and the row is told to load them again before its button is pressed.
    Modules::levelUpgradeMagnet = c.level;
    Modules::totalCoin = c.coins;
    OpenShop();
    Camera(Modules::containShopItem)->sendMessage("ButtonUpgradesClick");
    auto* magnet = Row<UpgradesController>(2);
    magnet->LoadDataNow();
    Buy(magnet);
    EXPECT_EQ(Modules::levelUpgradeMagnet, c.levelAfter);
    EXPECT_EQ(Modules::totalCoin, c.coinsAfter);
    // The label reads the same in all three cases, because the step from level 9 and everything
    // beyond it cost the capped price.
    EXPECT_EQ(magnet->textCost->text, "256000");
    auto* button = Row<ButtonUpgradesItem>(2);
    if (c.message) {
      // With level 10 and 1000 coins both reasons to refuse apply, and the expected text is the
      // one about coins, which fixes the order of the two checks.
      EXPECT_EQ(button->textNote->text, (*c.message)[Modules::indexLanguage]);
      EXPECT_TRUE(OfferShown()) << "every refusal offers free coins";
      // 70 frames at 60 a second are about 1.17 seconds, just past the second the message stays.
      Frames(70);
      EXPECT_TRUE(button->textNote->text.empty()) << "the message goes after a second";
      EXPECT_TRUE(button->progressBox->activeSelf());
      // The offer is closed so that the next case starts without it and its own check cannot pass
      // on a leftover.
      showCoin::Find()->hideView();
    } else {
      EXPECT_FLOAT_EQ(magnet->progressBox->fillAmount(), 1);
    }
  }
}

TEST_F(Pages, AConsumableAtItsMaximumOrShortOfCoinsTakesNothing) {
  struct Case {
    const char* name;
    int code, coins;
    // Points at the counter the row changes, so one table can drive boosters, head starts and
    // hoverboards alike.
    int* count;
    int held, countAfter, coinsAfter;
    bool offer;
  } cases[] = {
      {"a score booster", 5, 5000, &Modules::totalScoreBooster, 2, 3, 2000, false},
      {"score boosters at 7", 5, 5000, &Modules::totalScoreBooster, 7, 7, 5000, false},
      {"head starts at 10", 4, 5000, &Modules::totalHeadStart, 10, 10, 5000, false},
      {"a hoverboard short of coins", 2, 299, &Modules::totalSkis, 0, 0, 299, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *c.count = c.held;
    Modules::totalCoin = c.coins;
    OpenShop();
    Buy(Row<ButtonBuyItem>(c.code));
    EXPECT_EQ(*c.count, c.countAfter);
    EXPECT_EQ(Modules::totalCoin, c.coinsAfter);
    // Only the shortage of coins brings up the offer; reaching a maximum does not, unlike the
    // refused upgrades above.
    EXPECT_EQ(OfferShown(), c.offer);
    if (showCoin* offer = showCoin::Find()) offer->hideView();
    Frames(70);
  }
}

TEST_F(Pages, ABoughtBoxOpensOnItsPageAndLeadsBackToTheShop) {
  // A fixed seed makes the box draw the same prize on every run of the test.
  engine::Random::seed(7);
  Modules::totalCoin = 2000;
  OpenShop();
  Buy(Row<ButtonBuyItem>(3));
  // The box costs 1500, and the page opens from the purchase itself without a further tap.
  EXPECT_EQ(Modules::totalCoin, 500);
  ASSERT_TRUE(Shows(Modules::containOpenBox));
  EXPECT_FALSE(Shows(Modules::containShopItem));
  auto* page = Camera(Modules::containOpenBox)->getComponent<PageOpenMysteryBox>();
  Tap(Shown("TapScene"));
  // The first tap starts the opening, and the page must reach openDone before the second tap can
  // lead back to the shop.
  Frames(70);
  EXPECT_TRUE(page->openDone);
  EXPECT_EQ(Modules::totalMysteryBox, 0) << "a bought box was never counted";
  Tap(Shown("TapScene"));
  EXPECT_TRUE(Shows(Modules::containShopItem));
  EXPECT_FALSE(Shows(Modules::containOpenBox));
}

TEST_F(Pages, TheFreeCoinVideoPaysAThousandShownInTheShopAtOnce) {
  std::vector<std::string> asked;
  bool watched = false;
  // Stands in for the video and answers at once through the callback. It reads the flag by
  // reference, so changing the flag between two presses turns an abandoned video into a watched
  // one.
  BridgeHooks::testVideo.fill([&](const std::string& parameter, const std::function<void(bool)>& done) {
    asked.push_back(parameter);
    done(watched);
    return true;
  });
  Modules::totalCoin = 100;
  OpenShop();
  // A score booster costs 3000, so with 100 coins the purchase is refused and the offer appears.
  Buy(Row<ButtonBuyItem>(5));
  ASSERT_TRUE(OfferShown());
  Tap(Shown("ButtonFree"));
  EXPECT_EQ(Modules::totalCoin, 100) << "a video not watched to the end pays nothing";
  EXPECT_TRUE(OfferShown());
  watched = true;
  Tap(Shown("ButtonFree"));
  EXPECT_EQ(asked, (std::vector<std::string>{"buy", "buy"}));
  EXPECT_EQ(Modules::totalCoin, 1100);
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(Modules::GetChildGameObject(Modules::containShopItem.get(), "TotalCoins")
                ->getComponentInChildren<engine::Text>()
                ->text,
            "1100");
}

TEST(MysteryPrize, KindsComeWithTheirOddsAndCoinsInWholeHundreds) {
  engine::Random::seed(1234);
  std::array<int, 5> drawn{};
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) ++drawn[PageOpenMysteryBox::KindOf(engine::Random::range(0, 100))];
  const std::array<double, 5> odds{0.40, 0.20, 0.15, 0.15, 0.10};
  // With 20000 draws the share of the commonest kind strays by about 0.0035, so a margin of 0.015
  // leaves room for chance and still notices shifted odds.
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(drawn[k] / double(kDraws), odds[k], 0.015) << "kind " << k;
  // The pairs sit on both sides of each boundary: the kinds change at 40, 60, 75 and 90, and 0 and
  // 99 are the ends of the drawn range.
  for (auto [r, kind] :
       {std::pair{0, 0}, {39, 0}, {40, 1}, {59, 1}, {60, 2}, {74, 2}, {75, 3}, {89, 3}, {90, 4}, {99, 4}})
    EXPECT_EQ(PageOpenMysteryBox::KindOf(r), kind) << r;
  // Amounts go to the nearest hundred, with a half going to the even one, so 150 and 250 both pay
  // 200. Nothing pays below 100, which is why 20 does not round to zero.
  for (auto [amount, paid] : {std::pair{149, 100}, {150, 200}, {250, 200}, {20, 100}, {1449, 1400}})
    EXPECT_EQ(PageOpenMysteryBox::CoinPrize(amount), paid) << amount;
}

TEST_F(Pages, TwoBoxesFromARunOpenInOrderThenTheResults) {
  engine::Random::seed(99);
  Modules::totalScore = 1e9f;  // no new best: straight to the boxes
  ASSERT_TRUE(TapToPlay());
  Modules::totalMysteryBox = 2;
  // Ends the run directly, so no crash and no save-me offer come before the pages under test.
  Modules::statusGame = StatusGame::over;
  Modules::HandleGameOver();
  Frames(1);
  ASSERT_TRUE(Shows(Modules::containOpenBox));
  auto* page = Camera(Modules::containOpenBox)->getComponent<PageOpenMysteryBox>();
  for (int box = 0; box < 2; ++box) {
    SCOPED_TRACE(box);
    EXPECT_FALSE(page->openDone);
    Tap(Shown("TapScene"));
    Frames(20);
    Tap(Shown("TapScene"));  // between the prize and the end of the burst: nothing
    EXPECT_TRUE(Shows(Modules::containOpenBox));
    Frames(50);
    EXPECT_TRUE(page->openDone);
    // The count drops as each box opens: 1 left after the first, 0 after the second.
    EXPECT_EQ(Modules::totalMysteryBox, 1 - box);
    EXPECT_TRUE(Shown("TextTitleItem"));
    // Once the box is done, the same tap moves on: to the second box the first time, to the
    // results the second time.
    Tap(Shown("TapScene"));
  }
  EXPECT_TRUE(Shows(Modules::containAchievement));
  EXPECT_FALSE(Shows(Modules::containOpenBox));
}

TEST_F(Pages, ARunThatBeatTheBestShowsTheHighScoreWithTheHeroRunningInThenTheResults) {
  Modules::totalScore = 100;
  ASSERT_TRUE(TapToPlay());
  Modules::scorePlayer = 4321;
  Modules::statusGame = StatusGame::over;
  Modules::HandleGameOver();
  ASSERT_TRUE(Shows(Modules::containHighScore));
  EXPECT_FLOAT_EQ(Modules::totalScore, 4321);
  Frames(30);
  engine::GameObject* hero = nullptr;
  // Keeps the last hero found under the page, and stays null when there is none, which the next
  // check reports.
  for (auto* h : Modules::containHighScore->getComponentsInChildren<HeroController>()) hero = &h->gameObject();
  ASSERT_NE(hero, nullptr) << "the chosen hero runs in";
  const float start = hero->transform().localPosition().z;
  Frames(30);
  EXPECT_LT(hero->transform().localPosition().z, start) << "towards the camera";
  EXPECT_EQ(Shown("TextHighScore")->getComponent<engine::Text>()->text, "4321");
  Tap(Shown("TapScene"));
  EXPECT_TRUE(Shows(Modules::containAchievement));
  EXPECT_FALSE(Shows(Modules::containHighScore));
}

}  // namespace
