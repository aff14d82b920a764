/*
 * Checks when an item sets itself up, reveals its model and hides again, depending on its distance
 * to the hero, the kind of flight and the game state. Item builds one with a child as its model,
 * CallStart sets it up, and then UpdateShowItems, called directly or through a frame, decides
 * whether to reveal it. Game state, flight flags and mission or challenge data sit in Modules and
 * must be set before the call that reads them. The last test covers the coin and key totals.
 */
#include "game/track/ItemInformation.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/ui/Text.h"
#include "game/track/ItemRewards.h"
#include "game/track/MoveToMagnet.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

class ItemInformationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::play;
    Modules::mainCharacter = GameObject::create("Hero");
  }
  void TearDown() override { EngineTest::TearDown(); }
  ItemInformation* Item(float z, TypeItems type = TypeItems::coin, bool high = false) {
    GameObject* o = GameObject::create("Item");
    o->transform().setPosition({0, 1, z});
    // Has to be the first child, because Revealed looks at child 0.
    GameObject::create("Mesh", &o->transform());
    auto* item = o->addComponent<ItemInformation>();
    item->typeItem = type;
    item->heightItem = high;
    return item;
  }
  static bool Revealed(const ItemInformation* item) { return item->transform().child(0)->gameObject().activeSelf(); }
};

// The hero is at z 0 and the range is above 0 up to and including 50: 50 and 0.5 reveal, 50.5 and
// 0 do not.
TEST_F(ItemInformationTest, CoinRevealsWithinFiftyAheadOfTheHero) {
  struct Case {
    float z;
    bool revealed;
  } cases[] = {{50.5f, false}, {50, true}, {0.5f, true}, {0, false}, {-3, false}};
  for (const Case& c : cases) {
    // Set up at 60, out of range, so the coin is still hidden when it is moved to the distance
    // under test.
    ItemInformation* coin = Item(60);
    coin->CallStart();
    EXPECT_FALSE(Revealed(coin));
    coin->transform().setPosition({0, 1, c.z});
    engine::Loop::runFrame(0.02f);
    EXPECT_EQ(Revealed(coin), c.revealed) << c.z;
    // Switched off so that coins from earlier cases take no part in later frames.
    coin->gameObject().setActive(false);
  }
}

TEST_F(ItemInformationTest, CoinBeingPulledIsNotRevealed) {
  ItemInformation* coin = Item(60);
  coin->CallStart();
  // The mover alone marks the coin as being pulled. At z 20 it would otherwise be within range and
  // revealed.
  coin->gameObject().addComponent<MoveToMagnet>()->myMagnet = Modules::mainCharacter;
  coin->UpdateShowItems();
  coin->transform().setPosition({0, 1, 20});
  coin->UpdateShowItems();
  EXPECT_FALSE(Revealed(coin));
}

// On foot only ground items show, with the rocket only high ones, and with the jumper both.
TEST_F(ItemInformationTest, GroundAndHighItemsRevealByFlight) {
  struct Case {
    bool high, rocket, jumper;
    bool revealed;
  } cases[] = {{false, false, false, true}, {false, true, false, false}, {false, false, true, true},
               {true, false, false, false}, {true, true, false, true},   {true, false, true, true}};
  for (const Case& c : cases) {
    // Both flags are off during CallStart and set just before the reveal check, so a case tests
    // revealing and not the set-up rules, which look at the rocket as well.
    Modules::useRocket = false;
    Modules::useJumper = false;
    ItemInformation* item = Item(40, TypeItems::coin, c.high);
    item->CallStart();
    Modules::useRocket = c.rocket;
    Modules::useJumper = c.jumper;
    item->UpdateShowItems();
    EXPECT_EQ(Revealed(item), c.revealed) << c.high << c.rocket << c.jumper;
  }
}

// In the menu an item must be more than 30 ahead: 30 is hidden, 30.5 is shown. In play a distance
// of 2 is fine, but the rocket drops ground items and keeps high ones. When stopped, the item is
// hidden even at 40. startNow follows the same outcome.
TEST_F(ItemInformationTest, SetUpRules) {
  struct Case {
    StatusGame state;
    float z;
    bool rocket, high;
    bool shown;
  } cases[] = {{StatusGame::menu, 30, false, false, false}, {StatusGame::menu, 30.5f, false, false, true},
               {StatusGame::play, 2, false, false, true},   {StatusGame::play, 40, true, false, false},
               {StatusGame::play, 40, true, true, true},    {StatusGame::stop, 40, false, false, false}};
  for (const Case& c : cases) {
    Modules::statusGame = c.state;
    Modules::useRocket = c.rocket;
    ItemInformation* item = Item(c.z, TypeItems::key, c.high);
    item->CallStart();
    EXPECT_EQ(item->gameObject().activeSelf(), c.shown) << int(c.state) << " " << c.z;
    EXPECT_EQ(item->startNow, c.shown);
  }
}

TEST_F(ItemInformationTest, MissionItemWithoutMissionGivesWayToItsAlternative) {
  ItemInformation* item = Item(40, TypeItems::missions);
  GameObject* other = GameObject::create("Other");
  other->setActive(false);
  auto* key = other->addComponent<ItemInformation>();
  key->typeItem = TypeItems::key;
  other->transform().setPosition({0, 0, 40});
  item->objectOther = other;
  // A full percentage keeps chance out of the test, so the hiding below can only come from the
  // missing mission.
  item->percentShow = 100;
  item->CallStart();
  // Hidden before any roll: no mission is active, and the alternative is
  // only for a failed roll.
  EXPECT_FALSE(item->gameObject().activeSelf());

  Modules::dataMissionsUse = "mission";
  GameObject* model = GameObject::createTemplate("Token");
  Modules::listMissions = {{nullptr, model}};
  // The first CallStart switched the object off, so it is switched on again before the second
  // attempt.
  item->gameObject().setActive(true);
  item->CallStart();
  EXPECT_TRUE(item->startNow);
  ASSERT_TRUE(item->meshShow);
  EXPECT_EQ(item->meshShow->transform().parent(), &item->transform());
}

// The letter wanted is the first one not yet collected: with R taken from R, U, N it is U at index
// 1. With R and U taken it is N, and as the list holds no model for N the item hides.
TEST_F(ItemInformationTest, ChallengeItemTakesTheNextLetterOrHides) {
  Modules::dataChallengeUse = "challenge";
  Modules::listTextRequire = {"R", "U", "N"};
  Modules::listTextColect = {"R"};
  Modules::listChallenge = {{"U", GameObject::createTemplate("U")}};
  ItemInformation* item = Item(40, TypeItems::challenge);
  item->CallStart();
  EXPECT_EQ(item->valueText, "U");
  EXPECT_EQ(item->indexText, 1);
  EXPECT_TRUE(item->meshShow);

  Modules::listTextColect = {"R", "U"};  // "N" has no model
  item->CallStart();
  EXPECT_FALSE(item->gameObject().activeSelf());
}

TEST_F(ItemInformationTest, HidesTenBehindAndSpinsItsModel) {
  ItemInformation* item = Item(40, TypeItems::magnet);
  item->CallStart();
  // Given by hand so that there is a model to spin; one frame turns it by one degree.
  item->meshShow = &item->transform().child(0)->gameObject();
  engine::Loop::runFrame(0.02f);
  EXPECT_NEAR(item->meshShow->transform().localEulerAngles().y, 1, 1e-3);
  item->ResetItem();
  EXPECT_FALSE(item->startNow);
  EXPECT_NEAR(item->meshShow->transform().localEulerAngles().y, 0, 1e-4);
  // ResetItem cleared startNow, so the item is set up again before it is moved behind the hero.
  item->CallStart();
  item->transform().setPosition({0, 1, -10});
  engine::Loop::runFrame(0.02f);
  EXPECT_FALSE(item->gameObject().activeSelf());
}

TEST_F(ItemInformationTest, CoinsAndKeysAddToTheRunAndTheCounterShowsIt) {
  auto* counter = GameObject::create("textCoinPlay")->addComponent<engine::Text>();
  Modules::textCoinPlay = counter;
  Modules::coinPlayer = 41;
  ItemRewards::AddCoin();
  EXPECT_EQ(Modules::coinPlayer, 42);
  EXPECT_EQ(counter->text, "42");
  // Keys are compared with the total read here, so the test does not depend on where that total
  // starts.
  const int keys = Modules::totalKey;
  ItemRewards::AddKey();
  EXPECT_EQ(Modules::totalKey, keys + 1);
  EXPECT_EQ(Modules::coinPlayer, 42);
}
