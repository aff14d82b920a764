// Launches of the game reading and writing the save store.
#include "game/progression/LoadDataGame.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/SaveDataLoader.h"
#include "tests/game/progression/SaveStoreFixture.h"

namespace {

using testing_save::LocalDateTime;
using testing_save::Platform;
using testing_save::SaveStoreFixture;
using testing_save::SystemLanguage;
using Strings = std::vector<std::string>;

class LoadDataGameTest : public SaveStoreFixture {};

// Accepts the prefix followed by one to three digits without a leading zero: "Play0" and "Play999"
// pass, while "Play", "Play07" and "Play1000" fail.
bool IsNameWithNumber(const std::string& name, const std::string& prefix) {
  if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 3) return false;
  std::string digits = name.substr(prefix.size());
  return digits.find_first_not_of("0123456789") == std::string::npos && (digits == "0" || digits[0] != '0');
}

TEST_F(LoadDataGameTest, AFreshInstallReadsTheDefaultsOfTheWholeKeyTable) {
  Launch();
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(Modules::totalKey, 10);
  EXPECT_EQ(Modules::totalSkis, 5);
  EXPECT_EQ(Modules::totalHeadStart, 3);
  EXPECT_EQ(Modules::totalScoreBooster, 0);
  EXPECT_EQ(Modules::totalScore, 100.f);
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(Modules::codeSkisUse, "001");
  EXPECT_EQ(Modules::listHeroUnlock, Strings{"001"});
  EXPECT_EQ(Modules::listSkisUnlock, Strings{"001"});
  for (int level : {Modules::levelUpgradeRocket, Modules::levelUpgradePower, Modules::levelUpgradeMagnet,
                    Modules::levelUpgradeXPoint, Modules::levelUpgradeCable, Modules::levelUpgradeSkis})
    EXPECT_EQ(level, 0);
  EXPECT_EQ(Modules::valueSensitivity, 60);
  EXPECT_EQ(Modules::volumeBackground, 1);
  EXPECT_EQ(Modules::volumeAction, 1);
  EXPECT_EQ(Modules::reducedEffect, 0);
  EXPECT_EQ(Modules::countryEnemy, 1);
  EXPECT_EQ(Modules::curvedWorld, 1);
  EXPECT_EQ(Modules::clickRate, 0);
  EXPECT_EQ(Modules::gameGuide, "YES");
  EXPECT_EQ(Modules::indexLanguage, 0);
  EXPECT_EQ(Modules::autoCheckLang, 1);
  EXPECT_EQ(Modules::fbName, AllLanguages::topNoName[0]);
  EXPECT_EQ(Modules::indexTypeTerrain, 0);
  EXPECT_EQ(Modules::pointRunTerrain, 0.f);
  EXPECT_EQ(Modules::listCodeTerrain, "");
  EXPECT_EQ(Modules::dataMissionsUse, "");
  // Only the form of the two generated names is checked, not which number they carry.
  EXPECT_TRUE(IsNameWithNumber(Modules::namePlayOnline, "Play")) << Modules::namePlayOnline;
  EXPECT_TRUE(IsNameWithNumber(Modules::nameRoomOnline, "Room")) << Modules::nameRoomOnline;
  EXPECT_EQ(Modules::bonusWin, 0);
  EXPECT_TRUE(Modules::newMissions);
  EXPECT_TRUE(Modules::newChallenge);
  EXPECT_EQ(Modules::totalUseGame, 1);

  // The launch itself writes the use count, the data version and the day, so they are in the store
  // without any save call.
  EXPECT_EQ(Store().getInt("SaveTotalUseGame"), 1);
  EXPECT_EQ(Store().getInt("SaveVersionCode"), 2);
  EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "5;3;2024");
  // A stamp that was never written also reads as now, so this line alone does not prove that the
  // key timer was started; LaunchCountTest looks for the stored key.
  EXPECT_EQ(ModulesSave::LoadOldDateTime("GetKey"), clock->now());
}

TEST_F(LoadDataGameTest, EverySavedValueComesBackOnTheNextLaunch) {
  Launch();
  Modules::totalScore = 4321.5f;     // halves go to the even neighbour
  Modules::totalCoin = 123'456'789;  // no float holds this exactly
  // Zero differs from the default of 10, so a saved zero must not be mistaken for a missing value.
  Modules::totalKey = 0;
  Modules::totalSkis = 9999;
  Modules::totalHeadStart = 10;
  Modules::totalScoreBooster = 7;
  Modules::codeHeroUse = "001";  // the only hero and board with a template
  Modules::codeSkisUse = "001";
  // The six levels all differ, so two keys swapped between saving and loading would show up.
  Modules::levelUpgradeRocket = 1;
  Modules::levelUpgradePower = 2;
  Modules::levelUpgradeMagnet = 3;
  Modules::levelUpgradeXPoint = 4;
  Modules::levelUpgradeCable = 5;
  Modules::levelUpgradeSkis = 10;
  Modules::listHeroUnlock = {"001", "004"};
  Modules::listSkisUnlock = {"001", "002", "010"};
  Modules::indexLanguage = 7;
  Modules::volumeBackground = 0;
  Modules::volumeAction = 0;
  Modules::reducedEffect = 2;
  Modules::valueSensitivity = 35;
  Modules::countryEnemy = 0;
  Modules::curvedWorld = 0;
  Modules::clickRate = 1;
  Modules::gameGuide = "NO";
  Modules::dataMissionsUse = "2;1;35;0;150";
  Modules::dataMissionsOld = "1;0;10";
  Modules::dataChallengeUse = "RUN;3";
  Modules::dataChallengeOld = "JUMP;1";
  Modules::indexTypeTerrain = 2;
  Modules::indexRunTerrain = 14;
  Modules::pointRunTerrain = -12.345f;
  Modules::pointHeroTerrain = 3.5f;
  Modules::listCodeTerrain = "A01;B07;C03";
  Modules::namePlayOnline = "Anna";
  Modules::nameRoomOnline = "Room42";
  Modules::bonusFirst = 1;
  Modules::bonusWin = 300;
  Modules::totalWin = 4;
  // The writers take no arguments: each stores what the Modules fields hold at that moment, so
  // they must run after the assignments above and before the next launch.
  for (auto save : {ModulesSave::SaveScore,
                    ModulesSave::SaveCoin,
                    ModulesSave::SaveKey,
                    ModulesSave::SaveSkis,
                    ModulesSave::SaveHeadStart,
                    ModulesSave::SaveScoreBooster,
                    ModulesSave::SaveBodyHero,
                    ModulesSave::SaveSkisHero,
                    ModulesSave::SaveLevelRocket,
                    ModulesSave::SaveLevelPower,
                    ModulesSave::SaveLevelMagnet,
                    ModulesSave::SaveLevelXPoint,
                    ModulesSave::SaveLevelCable,
                    ModulesSave::SaveLevelSkis,
                    ModulesSave::SaveListHeroUnlock,
                    ModulesSave::SaveListSkisUnlock,
                    ModulesSave::SaveSettingValue,
                    ModulesSave::SaveRateGame,
                    ModulesSave::SaveGameGuide,
                    ModulesSave::SaveDataMissions,
                    ModulesSave::SaveDataMissionsOld,
                    ModulesSave::SaveDataChallenge,
                    ModulesSave::SaveDataChallengeOld,
                    ModulesSave::SaveIndexTypeTerrain,
                    ModulesSave::SaveIndexRunTerrain,
                    ModulesSave::SavePointRunTerrain,
                    ModulesSave::SavePointHeroTerrain,
                    ModulesSave::SaveCodeRunTerrain,
                    ModulesSave::SaveNetworkNamePlay,
                    ModulesSave::SaveNetworkNameRoom,
                    ModulesSave::SaveBonusWinFirst})
    save();
  // 4321.5 lies halfway between two whole numbers and goes to the even one, 4322. The half is lost
  // for good, which is why the next launch expects 4322 too.
  EXPECT_EQ(Store().getString("SaveScore"), "4322");
  EXPECT_EQ(Store().getString("SaveCoin"), "123456789");
  // Track positions are stored as whole thousandths, so -12.345 becomes -12345.
  EXPECT_EQ(Store().getString("SavePointRunTerrain"), "-12345");
  // The language is stored by its short code, not its index: entry 7 of the list is JP.
  EXPECT_EQ(Store().getString("SaveSetLanguage"), "JP");
  // Three fields share this one key, in the order bonusFirst, bonusWin, totalWin.
  EXPECT_EQ(Store().getString("SaveBonusWinFirst"), "1;300;4");

  Launch();
  EXPECT_EQ(Modules::totalScore, 4322.f);
  // A trip through a float would give 123456792, as floats of this size lie 8 apart.
  EXPECT_EQ(Modules::totalCoin, 123'456'789);
  EXPECT_EQ(Modules::totalKey, 0);
  EXPECT_EQ(Modules::totalSkis, 9999);
  EXPECT_EQ(Modules::totalHeadStart, 10);
  EXPECT_EQ(Modules::totalScoreBooster, 7);
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(Modules::codeSkisUse, "001");
  EXPECT_EQ((std::vector<int>{Modules::levelUpgradeRocket, Modules::levelUpgradePower, Modules::levelUpgradeMagnet,
                              Modules::levelUpgradeXPoint, Modules::levelUpgradeCable, Modules::levelUpgradeSkis}),
            (std::vector<int>{1, 2, 3, 4, 5, 10}));
  EXPECT_EQ(Modules::listHeroUnlock, (Strings{"001", "004"}));
  EXPECT_EQ(Modules::listSkisUnlock, (Strings{"001", "002", "010"}));
  EXPECT_EQ(Modules::indexLanguage, 7);
  EXPECT_EQ(Modules::volumeBackground, 0);
  EXPECT_EQ(Modules::volumeAction, 0);
  EXPECT_EQ(Modules::reducedEffect, 2);
  EXPECT_EQ(Modules::valueSensitivity, 35);
  EXPECT_EQ(Modules::countryEnemy, 0);
  EXPECT_EQ(Modules::curvedWorld, 0);
  EXPECT_EQ(Modules::clickRate, 1);
  EXPECT_EQ(Modules::gameGuide, "NO");
  EXPECT_EQ(Modules::dataMissionsUse, "2;1;35;0;150");
  EXPECT_EQ(Modules::dataMissionsOld, "1;0;10");
  EXPECT_EQ(Modules::dataChallengeUse, "RUN;3");
  EXPECT_EQ(Modules::dataChallengeOld, "JUMP;1");
  EXPECT_EQ(Modules::indexTypeTerrain, 2);
  EXPECT_EQ(Modules::indexRunTerrain, 14);
  EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -12.345f);
  EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 3.5f);
  EXPECT_EQ(Modules::listCodeTerrain, "A01;B07;C03");
  EXPECT_EQ(Modules::namePlayOnline, "Anna");
  EXPECT_EQ(Modules::nameRoomOnline, "Room42");
  EXPECT_EQ((std::vector<int>{Modules::bonusFirst, Modules::bonusWin, Modules::totalWin}),
            (std::vector<int>{1, 300, 4}));
}

TEST_F(LoadDataGameTest, AHandEditedPlainValueReadsAsItsDefault) {
  Launch();
  Modules::totalCoin = 250;
  ModulesSave::SaveCoin();
  // This writes the readable value alone, going round SaveData, so it no longer agrees with what
  // SaveData stored with it. The load then gives the default 0, neither the edited 999 nor the
  // earlier 250.
  Store().setString("SaveCoin", "999");
  Launch();
  EXPECT_EQ(Modules::totalCoin, 0);
}

// The save key comes from the device identifier: a device-id file lost or
// replaced (a cleaned folder, a store restored or moved to a new machine)
// must not turn every enciphered value into its default.
TEST_F(LoadDataGameTest, ADeviceIdFileLostOrReplacedKeepsTheProgress) {
  Launch();
  // Two launches bring the use count to 2, so the later ones must read 3 and 4. A counter that had
  // fallen back to its default would read 1 instead.
  Launch();
  Modules::totalCoin = 250;
  ModulesSave::SaveCoin();
  // The installed platform is dropped before its file is changed, so the next launch has to start
  // from what is on disk.
  Platform::install(nullptr);
  std::ofstream(folder / "device-id", std::ios::trunc) << "ffffffffffffffffffffffffffffffff\n";
  Launch();
  EXPECT_EQ(Modules::totalCoin, 250);
  EXPECT_EQ(Modules::totalUseGame, 3);
  Platform::install(nullptr);
  // The second case: no identifier file at all, where the one before held a different identifier.
  std::filesystem::remove(folder / "device-id");
  Launch();
  EXPECT_EQ(Modules::totalCoin, 250);
  EXPECT_EQ(Modules::totalUseGame, 4);
}

TEST_F(LoadDataGameTest, ADeviceIdentifierShorterThanFiveKeepsTheBuiltInKey) {
  // Written before the first launch, so that no other identifier is ever in use in this test.
  std::ofstream(folder / "device-id") << "abc\n";
  Launch();
  // khoaBiMat holds the key in use. Three characters are too few to derive one from, so it stays
  // at builtInKey, and the saved 75 can still be read on the next launch.
  EXPECT_EQ(SaveLoadData::khoaBiMat, SaveLoadData::builtInKey);
  Modules::totalCoin = 75;
  ModulesSave::SaveCoin();
  Launch();
  EXPECT_EQ(Modules::totalCoin, 75);
}

// Values that pass the cipher check but are nonsense: only a damaged or
// hand-made store holds them.
struct NonsenseCase {
  const char* key;
  // Goes in through SaveData, so the cipher check accepts it and only the check of the value
  // itself can turn it down.
  const char* stored;
};

class NonsenseValueTest : public SaveStoreFixture, public ::testing::WithParamInterface<NonsenseCase> {};

TEST_P(NonsenseValueTest, ReadsAsItsDefaultWithOneLogLine) {
  Launch();
  SaveLoadData::SaveData(GetParam().key, GetParam().stored, true);
  // Capturing starts after the save, so only the lines of the second launch are counted.
  engine::LogCapture log;
  Launch();
  int lines = 0;
  // The comparison adds 0 or 1, so this counts the lines that name the key, however often one line
  // repeats it.
  for (const auto& line : log.lines()) lines += line.find(GetParam().key) != std::string::npos;
  EXPECT_EQ(lines, 1);
  // Every case checks all of these defaults, not just its own key, so a bad value must not disturb
  // its neighbours either.
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(Modules::totalKey, 10);
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(Modules::codeSkisUse, "001");
  EXPECT_EQ(Modules::levelUpgradeMagnet, 0);
  EXPECT_EQ(Modules::valueSensitivity, 60);
  EXPECT_EQ(Modules::pointRunTerrain, 0.f);
  EXPECT_EQ(Modules::totalWin, 0);
}

// 99999999999999999999 does not fit 64 bits. 4294967306 is 2^32 + 10, which cut to 32 bits would
// give 10, the default number of keys, so there only the log line shows that it was refused. Level
// 11 is one past the top level, and 777 and 002 have no template. 1e9 is not written as whole
// thousandths, and the bonus entries hold a negative number or lack their third field.
INSTANTIATE_TEST_SUITE_P(
    Values, NonsenseValueTest,
    ::testing::Values(NonsenseCase{"SaveCoin", "-5"}, NonsenseCase{"SaveCoin", "abc"},
                      NonsenseCase{"SaveCoin", "99999999999999999999"}, NonsenseCase{"SaveKey", "4294967306"},
                      NonsenseCase{"SaveBodyHero", "777"}, NonsenseCase{"SaveSkisHero", "002"},
                      NonsenseCase{"SaveBodyHero", "x"}, NonsenseCase{"SaveLevelMagnet", "11"},
                      NonsenseCase{"SaveSensitivity", "1000"}, NonsenseCase{"SavePointRunTerrain", "1e9"},
                      NonsenseCase{"SaveBonusWinFirst", "0;-3;0"}, NonsenseCase{"SaveBonusWinFirst", "1;2"}));

TEST_F(LoadDataGameTest, TheLargestSaneValuesReadBackWhole) {
  Launch();
  // The largest value of a 32-bit int. The score below goes beyond that range, but it is kept as a
  // float, which holds 5000000000 exactly.
  SaveLoadData::SaveData("SaveCoin", "2147483647", true);
  SaveLoadData::SaveData("SaveScore", "5000000000", true);
  SaveLoadData::SaveData("SaveLevelMagnet", "10", true);
  Launch();
  EXPECT_EQ(Modules::totalCoin, 2147483647);
  EXPECT_EQ(Modules::totalScore, 5e9f);
  EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
}

struct ThousandthsCase {
  // Whole thousandths as text, so "-120500" stands for -120.5.
  const char* stored;
  float value;
};

class ThousandthsTest : public SaveStoreFixture, public ::testing::WithParamInterface<ThousandthsCase> {};

TEST_P(ThousandthsTest, ReadBackWithTheirSign) {
  Launch();
  SaveLoadData::SaveData("SavePointRunTerrain", GetParam().stored, true);
  Launch();
  EXPECT_FLOAT_EQ(Modules::pointRunTerrain, GetParam().value);
  // Saving the loaded value must give the same text again, so repeated launches do not make the
  // position drift.
  ModulesSave::SavePointRunTerrain();
  EXPECT_EQ(Store().getString("SavePointRunTerrain"), GetParam().stored);
}

// -250 is the telling case: its whole part is 0, which has no sign, so a reader that took the sign
// from the whole part would return 0.25.
INSTANTIATE_TEST_SUITE_P(Values, ThousandthsTest,
                         ::testing::Values(ThousandthsCase{"-250", -0.25f}, ThousandthsCase{"250", 0.25f},
                                           ThousandthsCase{"0", 0.f}, ThousandthsCase{"-120500", -120.5f}));

TEST_F(LoadDataGameTest, ANewDataVersionClearsTheResumePointButNotTheHeroHeight) {
  Launch();
  for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SavePointHeroTerrain",
                          "SaveCodeRunTerrain"})
    SaveLoadData::SaveData(key, "5", true);
  // Set after the first launch, because that launch writes version 2 itself. The next one then
  // finds older data, with all five keys holding 5.
  Store().setInt("SaveVersionCode", 1);
  Launch();
  EXPECT_EQ(Store().getInt("SaveVersionCode"), 2);
  for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"}) {
    EXPECT_FALSE(Store().hasKey(key)) << key;
    // SaveData keeps a second entry under the key with "mh" added, and it has to go together with
    // the value.
    EXPECT_FALSE(Store().hasKey(std::string(key) + "mh")) << key;
  }
  EXPECT_EQ(Modules::indexTypeTerrain, 0);
  EXPECT_EQ(Modules::listCodeTerrain, "");
  // The height is the one key that survives: 5 thousandths read as 0.005.
  EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 0.005f);

  // The version now stands at 2, so the clearing must not happen again and a newly saved resume
  // point lasts.
  SaveLoadData::SaveData("SaveIndexRunTerrain", "9", true);
  Launch();
  EXPECT_EQ(Modules::indexRunTerrain, 9);
}

TEST_F(LoadDataGameTest, MissionsAndChallengesRollOverOnTheFirstLaunchOfEachDay) {
  clock->set({2000, 3, 5, 9, 0, 0});
  Launch();
  EXPECT_TRUE(Modules::newMissions);
  EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "5;3;2000");
  // Almost fifteen hours later but still the same calendar day, so nothing is new.
  clock->set({2000, 3, 5, 23, 59, 59});
  Launch();
  EXPECT_FALSE(Modules::newMissions);
  EXPECT_FALSE(Modules::newChallenge);
  // One second crosses midnight. The calendar day decides, not the time passed since the last
  // launch.
  clock->advance(1);
  Launch();
  EXPECT_TRUE(Modules::newMissions);
  EXPECT_TRUE(Modules::newChallenge);
  EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "6;3;2000");
}

struct LaunchCountCase {
  std::int64_t stored;
  int counted;
  // Whether the launch leaves a GetKey date stamp in the store, seen by its year entry.
  bool startsKeyTimer;
};

class LaunchCountTest : public SaveStoreFixture, public ::testing::WithParamInterface<LaunchCountCase> {};

TEST_P(LaunchCountTest, CountsUpToTheCap) {
  // Stored before the first launch, so that launch counts on from this value.
  Store().setInt("SaveTotalUseGame", GetParam().stored);
  Launch();
  EXPECT_EQ(Modules::totalUseGame, GetParam().counted);
  EXPECT_EQ(Store().getInt("SaveTotalUseGame"), GetParam().counted);
  EXPECT_EQ(Store().hasKey("GetKeyYear"), GetParam().startsKeyTimer);
}

// The count stops at 1000, and a stored 5000 is brought down to it. A negative count is taken as
// none, so -5 becomes 1 and starts the key timer just as a first launch does.
INSTANTIATE_TEST_SUITE_P(Counts, LaunchCountTest,
                         ::testing::Values(LaunchCountCase{0, 1, true}, LaunchCountCase{2, 3, false},
                                           LaunchCountCase{999, 1000, false}, LaunchCountCase{1000, 1000, false},
                                           LaunchCountCase{5000, 1000, false}, LaunchCountCase{-5, 1, true}));

struct UnlockCase {
  const char* stored;
  Strings codes;
};

class UnlockListTest : public SaveStoreFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockListTest, SplitsAtEverySeparator) {
  Launch();
  SaveLoadData::SaveData("SaveHeroUnlock", GetParam().stored, true);
  Launch();
  EXPECT_EQ(Modules::listHeroUnlock, GetParam().codes);
}

// Empty pieces are kept: two separators in a row give an empty code between them, and a separator
// at the end gives an empty last one.
INSTANTIATE_TEST_SUITE_P(Lists, UnlockListTest,
                         ::testing::Values(UnlockCase{"001;003", {"001", "003"}},
                                           UnlockCase{"001;;003", {"001", "", "003"}},
                                           UnlockCase{"001;", {"001", ""}}));

TEST_F(LoadDataGameTest, DateStampsReadBackAndFallBackToNow) {
  Launch();
  EXPECT_EQ(ModulesSave::LoadOldDateTime("Nothing"), clock->now());
  ModulesSave::SaveNewDateTime("Stamp");
  LocalDateTime stamped = clock->now();
  // Moves the clock off the stamp; otherwise a stamp read back and the fallback to now would look
  // the same.
  clock->advance(90);
  EXPECT_EQ(ModulesSave::LoadOldDateTime("Stamp"), stamped);

  // Only the year of this stamp exists. The other parts are filled in from the clock, which stands
  // at 10:31:45 on 5 March after the 90 seconds.
  Store().setInt("PartYear", 2001);
  EXPECT_EQ(ModulesSave::LoadOldDateTime("Part"), (LocalDateTime{2001, 3, 5, 10, 31, 45}));
  // One part out of range discards the whole stamp, not just the month.
  Store().setInt("StampMonth", 13);
  EXPECT_EQ(ModulesSave::LoadOldDateTime("Stamp"), clock->now());
  // Month 2 and day 30 are each in range on their own, but together they name no date, so the
  // stamp is dropped as well.
  Store().setInt("StampMonth", 2);
  Store().setInt("StampDay", 30);
  EXPECT_EQ(ModulesSave::LoadOldDateTime("Stamp"), clock->now());
}

TEST_F(LoadDataGameTest, OnlineNamesLoseTheirSpacesAndUnreadableOnesAreReplaced) {
  Launch();
  // Neither name comes back, not even shortened: each holds a character that does not survive the
  // store, so a generated name takes its place.
  SaveLoadData::SaveData("NetworkNamePlay", "Ann Lee", true);
  SaveLoadData::SaveData("NetworkNameRoom", "Zoë", true);
  Launch();
  EXPECT_TRUE(IsNameWithNumber(Modules::namePlayOnline, "Play")) << "a space is outside the cipher table";
  EXPECT_TRUE(IsNameWithNumber(Modules::nameRoomOnline, "Room"));
}

TEST_F(LoadDataGameTest, ADamagedStoreIsMovedAsideAndTheGameStartsWithDefaults) {
  Launch();
  Modules::totalCoin = 250;
  ModulesSave::SaveCoin();
  Platform::install(nullptr);
  // Overwrites the whole store file with bytes that are no store at all, after the platform using
  // it was dropped.
  std::ofstream(folder / engine::platform::PreferenceStore::fileName, std::ios::trunc) << std::string(8192, '#');
  engine::LogCapture log;
  Launch();
  EXPECT_TRUE(log.contains("is damaged"));
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(Modules::totalKey, 10);
  // Counting starts over at 1, which shows that the launch ran on a new store.
  EXPECT_EQ(Modules::totalUseGame, 1);
  // The new store must also take saves: 40 has to survive one more launch.
  Modules::totalCoin = 40;
  ModulesSave::SaveCoin();
  Launch();
  EXPECT_EQ(Modules::totalCoin, 40);
}

}  // namespace
