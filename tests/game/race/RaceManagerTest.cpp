/*
 * Drives a race manager by calling its message handlers directly, in place of a running room
 * service, and checks what they leave in Modules, in the manager and in the store. A race starts
 * with SendStartGame and is decided by the first StartView or StartDraw; later results are ignored
 * until another start. Countdown and banking happen on engine time, so those tests advance the
 * loop before they look.
 */
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "game/progression/SaveLoadData.h"
#include "game/race/NetworkMagnager.h"
#include "game/state/Modules.h"
#include "tests/game/race/RaceFixture.h"

namespace {

class RaceManagerTest : public RaceFixture {};

// SendJoinRoom takes the whole roster as one text and splits it at semicolons, while AskJoinRoom
// adds a single name. That name loses its semicolon and control character first, or it would count
// as two players once the roster is joined into text.
TEST_F(RaceManagerTest, RosterComesFromTheServiceWithoutSeparatorsInNames) {
  NetworkMagnager* race = Manager("Race");
  race->SendJoinRoom("Ann;Bob");
  EXPECT_EQ(Modules::listNamePlayer, (std::vector<std::string>{"Ann", "Bob"}));
  race->AskJoinRoom("Eve;Mallory\x01");
  ASSERT_EQ(Modules::listNamePlayer.size(), 3u);
  EXPECT_EQ(Modules::listNamePlayer[2], "EveMallory");
}

// The count stands at 2 as soon as the second player is listed. The extra 0.05 seconds carries the
// clock safely past the first one-second tick, and the repeating call must be gone once the count
// is 0.
TEST_F(RaceManagerTest, AFullRoomCountsDownTwoOneZero) {
  NetworkMagnager* race = Manager("Race");
  race->SendJoinRoom("Ann;Bob");
  EXPECT_EQ(race->countTime, 2);
  engine::Loop::runSeconds(1.05f);
  EXPECT_EQ(race->countTime, 1);
  engine::Loop::runSeconds(1.0f);
  EXPECT_EQ(race->countTime, 0);
  EXPECT_FALSE(race->isCallPending("RunCountTime"));
}

// The repeated win must not count twice, and the contradicting loss must not count at all.
TEST_F(RaceManagerTest, OneResultPerRace) {
  NetworkMagnager* race = Manager("Race");
  race->SendStartGame();
  race->StartView(true);
  race->StartView(true);
  race->StartView(false);
  EXPECT_EQ(Modules::winNow, 1);
  EXPECT_EQ(Modules::loseNow, 0);
  EXPECT_EQ(Modules::totalWin, 1);
  EXPECT_FALSE(race->raceRunning());
}

// StartDraw decides the race, so the win reported after it is dropped; had it counted, totalWin
// would reach 3 and pay a bonus. The run's 40 coins are still banked on top of 100, giving 140 in
// memory and in the store.
TEST_F(RaceManagerTest, ADrawIsNeitherAWinNorALossAndTheRunIsBankedOnce) {
  NetworkMagnager* race = Manager("Race");
  Modules::totalWin = 2;  // a win now would be the first milestone
  Modules::totalCoin = 100;
  race->SendStartGame();
  Modules::coinPlayer = 40;
  race->StartDraw();
  race->StartView(true);
  EXPECT_TRUE(race->mesDraw);
  EXPECT_FALSE(race->mesWin);
  EXPECT_EQ(Modules::winNow + Modules::loseNow + Modules::failNow, 0);
  EXPECT_EQ(Modules::totalWin, 2);
  EXPECT_TRUE(race->stringTitle.empty());
  engine::Loop::runSeconds(6);
  EXPECT_FALSE(Modules::startViewOnline);
  EXPECT_EQ(Modules::totalCoin, 140);
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "140");
  // No new race has started, so this draw must not bank again; adding the same 40 twice would show
  // as 180.
  race->StartDraw();
  engine::Loop::runSeconds(6);
  EXPECT_EQ(Modules::totalCoin, 140);
}

TEST_F(RaceManagerTest, ALossCountsOnlyTheLoss) {
  NetworkMagnager* race = Manager("Race");
  Modules::totalCoin = 50;
  race->SendStartGame();
  race->StartView(false);
  EXPECT_EQ(Modules::loseNow, 1);
  EXPECT_EQ(Modules::totalWin, 0);
  EXPECT_EQ(Modules::totalCoin, 50);
  EXPECT_TRUE(race->stringTitle.empty());
}

// The "before" values are set ahead of the win, and coins is the bonus expected from that one win.
// totalWinAfter is listed separately because the count stops at 100.
struct WinCase {
  int totalWinBefore, bonusWinBefore, coins;
  const char* title;
  int totalWinAfter;
};

class RaceWinTest : public RaceFixture, public ::testing::WithParamInterface<WinCase> {};

// A milestone missed earlier is paid along with the current one: with 9 wins and bonusWin 0, the
// tenth win pays 1000 for the third and 5000 for the tenth, 6000 in all, while the title names
// only the tenth.
TEST_P(RaceWinTest, TheBonusIsPaidAndSavedWithTheMilestone) {
  const WinCase& c = GetParam();
  // The expected titles are the texts for language index 0.
  Modules::indexLanguage = 0;
  Modules::totalWin = c.totalWinBefore;
  Modules::bonusWin = c.bonusWinBefore;
  Modules::totalCoin = 100;
  NetworkMagnager* race = Manager("Race");
  race->SendStartGame();
  race->StartView(true);
  EXPECT_EQ(Modules::winNow, 1);
  EXPECT_EQ(Modules::totalWin, c.totalWinAfter);
  EXPECT_EQ(race->bonusCoins, c.coins);
  EXPECT_EQ(race->stringTitle, c.title);
  EXPECT_EQ(Modules::totalCoin, 100 + c.coins);
  // The win that takes 99 to 100 is still saved. From 100 on the count no longer changes and
  // nothing is written, so the load finds no value.
  if (c.totalWinBefore <= 99) {
    EXPECT_EQ(SaveLoadData::LoadData("SaveBonusWinFirst", true),
              "0;" + std::to_string(Modules::bonusWin) + ";" + std::to_string(c.totalWinAfter));
  } else {
    EXPECT_EQ(SaveLoadData::LoadData("SaveBonusWinFirst", true), "");
  }
  if (c.coins) {
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), std::to_string(100 + c.coins));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RaceWinTest,
                         ::testing::Values(WinCase{0, 0, 0, "", 1}, WinCase{2, 0, 1000, "WIN 3 TIMES", 3},
                                           WinCase{9, 1, 5000, "WIN 10 TIMES", 10},
                                           WinCase{9, 0, 6000, "WIN 10 TIMES", 10},
                                           WinCase{29, 2, 10000, "WIN 30 TIMES", 30}, WinCase{99, 3, 0, "", 100},
                                           WinCase{100, 3, 0, "", 100}));

TEST_F(RaceManagerTest, LiveFramesMustBeSixtyByEightyPictures) {
  NetworkMagnager* race = Manager("Race");
  race->SendStartGame();
  auto jpeg = engine::Picture(60, 80).encodeJpeg();
  race->SendImage(jpeg);
  EXPECT_EQ(race->framesReceived, 1);
  race->SendImage(engine::Picture(61, 80).encodeJpeg());
  // Same length as a good frame, but not a picture.
  race->SendImage(std::vector<std::uint8_t>(jpeg.size(), 0x41));
  std::vector<std::uint8_t> huge(NetworkMagnager::maxFrameBytes + 1, 0);
  // The oversized frame begins with a valid picture, so its size alone is what gets it refused.
  std::copy(jpeg.begin(), jpeg.end(), huge.begin());
  race->SendImage(huge);
  EXPECT_EQ(race->framesReceived, 1);
}

// A bad avatar clears the one shown before it instead of leaving the old picture in place.
TEST_F(RaceManagerTest, AvatarsAreCroppedAndBadOnesShowNone) {
  NetworkMagnager* race = Manager("Race");
  race->SendSyncAvatar(engine::Picture(200, 150).encodePng());
  ASSERT_TRUE(race->enemyAvatar);
  EXPECT_EQ(race->enemyAvatar->width(), 128);
  EXPECT_EQ(race->enemyAvatar->height(), 128);
  race->SendSyncAvatar({'G', 'I', 'F', '8', '9', 'a'});
  EXPECT_FALSE(race->enemyAvatar);
}

TEST_F(RaceManagerTest, WithoutAServiceTheRaceSaysItCannotConnect) {
  NetworkMagnager* race = Manager("Race");
  Modules::linkRoom = "";
  // With an empty link the failure is reported within the call, without a frame having to run.
  race->ButtonJoinRandom();
  EXPECT_EQ(race->statusText, "cannot connect");
  Modules::linkRoom = "ws://127.0.0.1:1/";  // nothing listens on port 1
  race->UpdateRooms();
  for (int i = 0; i < 200 && race->statusText != "cannot connect"; ++i) {
    engine::Loop::runFrame(1.f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(race->statusText, "cannot connect");
  EXPECT_FALSE(Modules::startViewOnline);
  // A failed connection isn't a broken-off race, so failNow stays 0.
  EXPECT_EQ(Modules::failNow, 0);
}

}  // namespace
