// The collection through the real scene: buying and choosing heroes and
// boards with coins, what is stored, and the chosen pair being the one that
// runs.
#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/ChangeImageClick.h"
#include "game/flow/PageConstructHero.h"
#include "game/flow/PageMainGame.h"
#include "game/hero/HeroController.h"
#include "game/hero/SkisController.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/showCoin.h"
#include "game/state/Modules.h"

namespace {

class Collection : public RunScene {
 protected:
  void SetUp() override {
    RunScene::SetUp();
    Build();
  }

  // Looks the page component up afresh through the construct container; the MainCamera child has
  // to exist there, as the lookup is not checked for null.
  PageConstructHero* Page() const {
    return Modules::GetChildGameObject(Modules::containHeroConstruct.get(), "MainCamera")
        ->getComponent<PageConstructHero>();
  }

  // Switches pages by hand in place of the menu's button: the menu goes off, the collection on,
  // and CallStart then fills it. PressThumb finds nothing until the thumbnails have been built,
  // hence the frames before returning.
  PageConstructHero* Open() {
    Modules::containMainGame->setActive(false);
    Modules::containHeroConstruct->setActive(true);
    Page()->CallStart();
    Frames(12);  // one thumbnail per physics step
    return Page();
  }

  // A press on the thumbnail of that code on the open panel.
  void PressThumb(const std::string& code) {
    // Heroes and boards share codes such as "002", so the code alone is ambiguous. Taking an
    // active thumbnail picks the one on the open panel.
    for (ChangeImageClick* thumb : Modules::containHeroConstruct->getComponentsInChildren<ChangeImageClick>())
      if (thumb->codeObject == code && thumb->isActiveAndEnabled()) {
        Tap(&thumb->gameObject());
        return;
      }
    FAIL() << "no thumbnail for " << code;
  }

  // Both panels have a child named ButtonCoin, so the search starts from the named panel and not
  // from the whole page.
  void PressPrice(const char* panel) {
    Tap(Modules::GetChildGameObject(Modules::GetChildGameObject(Modules::containHeroConstruct.get(), panel),
                                    "ButtonCoin"));
  }

  static std::string Selected() { return AllLanguages::heroSelected[Modules::indexLanguage]; }
};

TEST_F(Collection, SevenHeroesAndTenBoardsEachWithTheirOwnCode) {
  std::vector<std::string> heroes, boards;
  for (const ObjectRef& h : Modules::listHeroUse) heroes.push_back(h->getComponent<HeroController>()->idHero);
  for (const ObjectRef& b : Modules::listSkisUse) boards.push_back(b->getComponent<SkisController>()->idSkis);
  EXPECT_EQ(heroes, (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "007"}));
  EXPECT_EQ(boards, (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "007", "008", "009", "010"}));
}

TEST_F(Collection, BuyingStellaAndABoardChoosesThemSavesThemAndTheyRun) {
  // 20000 in all: the hero costs 10000 and leaves 10000, then the board costs 8000 and leaves
  // 2000.
  Modules::totalCoin = 12000 + 8000;
  PageConstructHero* page = Open();
  PressThumb("002");
  EXPECT_EQ(page->textValueHero->text, "10000");
  PressPrice("PanelBuyHero");
  EXPECT_EQ(Modules::totalCoin, 10000);
  // The price gives way to the selected label after one press: buying a hero also chooses it.
  EXPECT_EQ(page->textValueHero->text, Selected());
  EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "002"}));
  EXPECT_EQ(Modules::codeHeroUse, "002");

  Tap(Shown("ButtonBoards"));
  // The boards panel needs its own wait for thumbnails, since they are not there as soon as the
  // tab opens.
  Frames(12);
  PressThumb("002");
  PressPrice("PanelBuySkis");
  EXPECT_EQ(Modules::totalCoin, 2000);
  EXPECT_EQ(Modules::codeSkisUse, "002");

  Tap(Shown("ButtonPlay"));
  ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 600));
  HeroController* runner = Hero();
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->idHero, "002") << "Stella runs";
  // A fatal check, because the next line goes through the board reference.
  ASSERT_TRUE(runner->mySkis);
  EXPECT_EQ(runner->mySkis->getComponent<SkisController>()->idSkis, "002");
}

TEST_F(Collection, ShortOfCoinsALockedHeroStaysLockedAndUnchosen) {
  // Short of the 15000 that this hero costs, as the price text at the end of the test shows.
  Modules::totalCoin = 5000;
  PageConstructHero* page = Open();
  PressThumb("003");
  PressPrice("PanelBuyHero");
  EXPECT_EQ(Modules::totalCoin, 5000);
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001"}));
  EXPECT_EQ(page->textValueHero->text, AllLanguages::heroNotEnough[Modules::indexLanguage]);
  EXPECT_TRUE(showCoin::Find() && showCoin::Find()->butView->activeSelf()) << "free coins are offered";
  // Now enough for the price, so an unchanged total means that the press was ignored and not that
  // the coins fell short.
  Modules::totalCoin = 50000;
  PressPrice("PanelBuyHero");
  EXPECT_EQ(Modules::totalCoin, 50000) << "presses during the message do nothing";
  // Long enough for the message to run out, after which the price is back on the button.
  Frames(70);
  EXPECT_EQ(page->textValueHero->text, "15000");
}

TEST_F(Collection, AnOwnedBoardIsChosenForNothing) {
  // The stored lists have to be set before Open(), which is when the page reads them. With no
  // coins at all, choosing the board cannot depend on a payment.
  Modules::listSkisUnlock = {"001", "004"};
  Modules::totalCoin = 0;
  Open();
  Tap(Shown("ButtonBoards"));
  Frames(12);
  PressThumb("004");
  EXPECT_EQ(Page()->textValueSkis->text, AllLanguages::heroUnlocked[Modules::indexLanguage]);
  PressPrice("PanelBuySkis");
  EXPECT_EQ(Modules::codeSkisUse, "004");
  EXPECT_EQ(Page()->textValueSkis->text, Selected());
}

TEST_F(Collection, StoredCodesOfAnotherVersionAreNotShownAsOwned) {
  // Heroes end at 007 and boards at 010, so "099" and "012" match nothing and are dropped. The
  // board list lacks "001", which opening the page adds at the front; "002" is owned and stays
  // chosen.
  Modules::listHeroUnlock = {"001", "003", "099"};
  Modules::listSkisUnlock = {"012", "002"};
  Modules::codeHeroUse = "099";
  Modules::codeSkisUse = "002";
  Open();
  EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "003"}));
  EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "002"}));
  EXPECT_EQ(Modules::codeHeroUse, "001") << "a choice that is not owned falls back to Max";
  EXPECT_EQ(Modules::codeSkisUse, "002");
}

// The scene built on a store written by another version.
class StoredCodes : public RunScene {};

TEST_F(StoredCodes, AChosenHeroOfAnotherVersionStillLeavesARunner) {
  // Set before Build(), which is why this fixture does not build in SetUp: the scene has to meet
  // the unknown code while it is being put together.
  Modules::listHeroUnlock = {"001", "099"};
  Modules::codeHeroUse = "099";
  Build();
  EXPECT_EQ(Modules::codeHeroUse, "001");
  ASSERT_NE(Hero(), nullptr);
  EXPECT_EQ(Hero()->idHero, "001");
}

}  // namespace
