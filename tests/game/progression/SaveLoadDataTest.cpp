/*
 * Checks how saved values are enciphered, stored and verified, from the bare cipher up to the
 * settings that configure it. A verified save puts the plain text under its name and an enciphered
 * copy under that name plus "mh"; a verified load returns the text only while the two agree, and
 * an empty string otherwise. The copy depends on two shared statics, the key khoaBiMat and the
 * table banKyTu, so both must be the same at the save and at the load. SaveSettings::Apply fills
 * them from the settings and falls back on the built-in values when a setting is malformed.
 */
#include "game/progression/SaveLoadData.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "engine/core/Settings.h"
#include "game/progression/SaveSettings.h"
#include "tests/game/progression/SaveStoreFixture.h"

namespace {

using engine::platform::Platform;
using testing_save::SaveStoreFixture;
using Strings = std::vector<std::string>;

// --- the cipher ------------------------------------------------------------

TEST(VigenereTest, EnciphersWithTheRepeatingKeyOverTheTable) {
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("250", "k3v9xq"), "9x6");
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("001;003", "k3v9xq"), "nI-HkUr");
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("Play123", "ab1c5"), "nELLnHN");
}

// The round trip must hold whether the key is shorter or longer than the text: "z" repeats under
// every character, while only the start of the 26-character key is used for "250". The doubled
// table text keeps the key repeating well past one pass of the table.
TEST(VigenereTest, DeciphersEveryTableTextBackWhateverTheKeyLength) {
  const std::string everyCharacter(SaveLoadData::builtInTable);
  for (const std::string key : {"k3v9xq", "a1b2c", "z", "0123456789abcdefghijklmnop"})
    for (const std::string& text :
         Strings{"0", "250", "-1500", "001;003;", "Play123", everyCharacter, everyCharacter + everyCharacter}) {
      std::string copy = SaveLoadData::MaHoaVigenere(text, key);
      EXPECT_EQ(copy.size(), text.size());
      EXPECT_EQ(SaveLoadData::GiaiMaVigenere(copy, key), text) << text << " / " << key;
    }
}

TEST(VigenereTest, KeyCharactersOutsideTheTableFillNoShift) {
  // A one-character text under a one-character key yields that key character's own shift, so the
  // expected list below doesn't depend on the table's order.
  int k = SaveLoadData::ViTriPhanTuKhoa("k", "k")[0];
  int three = SaveLoadData::ViTriPhanTuKhoa("3", "3")[0];
  // Running key "k_3k": the "_" is skipped, so later shifts move forward and the last stays 0.
  EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abcd", "k_3"), (std::vector<int>{k, three, k, 0}));
  // An empty key is allowed and shifts nothing, rather than failing on a repeat of length zero.
  EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abc", ""), (std::vector<int>{0, 0, 0}));
}

// Enciphering drops characters the table lacks, so the copy is shorter and can't give the original
// back. A verified save of such text therefore reads as absent later.
TEST(VigenereTest, TextOutsideTheTableLosesThoseCharactersAndNeverComesBack) {
  for (const std::string text : {"Ann Lee", "Nguyễn", "a_b", "x:y"}) {
    std::string copy = SaveLoadData::MaHoaVigenere(text, "k3v9xq");
    EXPECT_LT(copy.size(), text.size());
    EXPECT_NE(SaveLoadData::GiaiMaVigenere(copy, "k3v9xq"), text);
  }
}

// --- verified reads --------------------------------------------------------

class VerifiedReadTest : public SaveStoreFixture {};

// The key is set before the save because the copy is made with it. A save with false as its last
// argument writes no copy, so it has to be loaded with false as well: a verified load would find
// the copy missing.
TEST_F(VerifiedReadTest, StoresThePlainValueBesideItsEncipheredCopy) {
  SaveLoadData::khoaBiMat = "k3v9x";
  SaveLoadData::SaveData("SaveCoin", "250", true);
  EXPECT_EQ(Store().getString("SaveCoin"), "250");
  EXPECT_EQ(Store().getString("SaveCoinmh"), SaveLoadData::MaHoaVigenere("250", "k3v9x"));
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "250");
  SaveLoadData::SaveData("SaveTotalUseGame", "3", false);
  EXPECT_FALSE(Store().hasKey("SaveTotalUseGamemh"));
  EXPECT_EQ(SaveLoadData::LoadData("SaveTotalUseGame", false), "3");
}

// apply runs in the test body after both saves, so it acts on a pair that is already stored. name
// becomes the test's suffix and has to be a valid test name.
struct Tampering {
  const char* name;
  std::function<void()> apply;
};

class TamperedValueTest : public SaveStoreFixture, public ::testing::WithParamInterface<Tampering> {};

TEST_P(TamperedValueTest, ReadsAsAbsent) {
  SaveLoadData::SaveData("SaveCoin", "250", true);
  SaveLoadData::SaveData("SaveKey", "7", true);
  GetParam().apply();
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
}

// Some cases break the match without editing the store: a changed key no longer fits an intact
// pair, and saving "25 0" loses the space from the copy. A value saved as empty can't be told from
// an absent one.
INSTANTIATE_TEST_SUITE_P(
    Edits, TamperedValueTest,
    ::testing::Values(Tampering{"PlainValueEdited", [] { Platform::current().store().setString("SaveCoin", "999"); }},
                      Tampering{"CopyMissing", [] { Platform::current().store().deleteKey("SaveCoinmh"); }},
                      Tampering{"PlainMissing", [] { Platform::current().store().deleteKey("SaveCoin"); }},
                      Tampering{"CopyOfAnotherValue",
                                [] {
                                  // This copy is genuine and made with the same key, but for "7",
                                  // so it disagrees with the plain "250" beside it.
                                  auto& store = Platform::current().store();
                                  store.setString("SaveCoinmh", *store.getString("SaveKeymh"));
                                }},
                      Tampering{"OtherDeviceKey", [] { SaveLoadData::khoaBiMat = "other"; }},
                      Tampering{"CharacterOutsideTheTable", [] { SaveLoadData::SaveData("SaveCoin", "25 0", true); }},
                      Tampering{"SavedEmpty", [] { SaveLoadData::SaveData("SaveCoin", "", true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A value and its copy are written together or not at all: a save that
// fails half-way (a full disk, a kill) must leave the previous pair intact
// rather than a new value beside an old copy, which would read as absent.
TEST_F(VerifiedReadTest, ASaveThatFailsHalfWayKeepsThePreviousValue) {
  // The pair must exist before the trigger is added, because the trigger fires on updates and not
  // on the inserts of a first save.
  SaveLoadData::SaveData("SaveCoin", "250", true);
  sqlite3* db = nullptr;
  sqlite3_open((folder / engine::platform::PreferenceStore::fileName).c_str(), &db);
  // The trigger is part of the database file, so it outlives this second connection and stops the
  // store's own write of the copy.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER full BEFORE UPDATE ON prefs WHEN NEW.key = 'SaveCoinmh' "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  // Writing the copy aborts here, so a plain "300" already written has to be rolled back with it.
  SaveLoadData::SaveData("SaveCoin", "300", true);
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "250");
}

// A copy left behind by DeleteVar would stay as an orphan, so both keys are checked, and SaveKey
// shows that other pairs are untouched.
TEST_F(VerifiedReadTest, DeletesAValueWithItsCopyOrTheWholeStore) {
  SaveLoadData::SaveData("SaveCoin", "250", true);
  SaveLoadData::SaveData("SaveKey", "3", true);
  SaveLoadData::DeleteVar("SaveCoin");
  EXPECT_FALSE(Store().hasKey("SaveCoin"));
  EXPECT_FALSE(Store().hasKey("SaveCoinmh"));
  EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "3");
  SaveLoadData::DeleteAllVar();
  EXPECT_FALSE(Store().hasKey("SaveKey"));
  EXPECT_FALSE(Store().hasKey("SaveKeymh"));
}

// --- the cipher settings ---------------------------------------------------

class CipherSettingsTest : public SaveStoreFixture {
 protected:
  // The settings have to be defined before a test can set them.
  void SetUp() override {
    SaveStoreFixture::SetUp();
    defineSaveSettings();
  }
  void TearDown() override {
    engine::Settings::restoreDefaults();
    SaveStoreFixture::TearDown();
  }
};

// Setting a value changes nothing in the cipher until Apply runs. The reversed table is accepted
// because it holds the same characters, each once, in another order.
TEST_F(CipherSettingsTest, AConfiguredTableAndKeyAreUsed) {
  std::string reversed(SaveLoadData::builtInTable.rbegin(), SaveLoadData::builtInTable.rend());
  ASSERT_EQ(engine::Settings::set("saveCipherTable", reversed, "test"), "");
  ASSERT_EQ(engine::Settings::set("saveCipherKey", "abc123", "test"), "");
  EXPECT_EQ(SaveSettings::Apply(), "");
  EXPECT_EQ(SaveLoadData::banKyTu[0], std::string(1, reversed[0]));
  EXPECT_EQ(SaveLoadData::khoaBiMat, "abc123");
  EXPECT_NE(SaveLoadData::MaHoaVigenere("250", "abc123"), "9x6");
}

// The three tables are one character short, of full length with a character repeated, and of full
// length with a foreign "_". Settings::set takes them all; it is Apply that refuses them, with a
// message naming the setting.
TEST_F(CipherSettingsTest, AMalformedTableOrKeyIsRefusedAndTheBuiltInsKept) {
  std::string table(SaveLoadData::builtInTable);
  for (const std::string& bad : Strings{table.substr(1), table.substr(1) + table[2], table.substr(1) + "_"}) {
    ASSERT_EQ(engine::Settings::set("saveCipherTable", bad, "test"), "");
    EXPECT_NE(SaveSettings::Apply().find("saveCipherTable"), std::string::npos);
    EXPECT_EQ(SaveLoadData::banKyTu[0], std::string(1, table[0]));
  }
  // The last bad table is still set at this point and would be reported again along with the keys.
  engine::Settings::restoreDefaults();
  // These fail by length (five and seven characters), by capitals and by a character that is
  // neither letter nor digit; the accepted "abc123" above has six.
  for (const std::string bad : {"short", "ABCDEF", "abc12;", "abcdefg"}) {
    ASSERT_EQ(engine::Settings::set("saveCipherKey", bad, "test"), "");
    EXPECT_NE(SaveSettings::Apply().find("saveCipherKey"), std::string::npos) << bad;
    EXPECT_EQ(SaveLoadData::khoaBiMat, SaveLoadData::builtInKey);
  }
}

}  // namespace
