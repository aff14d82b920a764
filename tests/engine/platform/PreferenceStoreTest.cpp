/*
 * Exercises PreferenceStore on a database file in a temporary folder and checks it from two sides:
 * through its own getters, and through a second, read-only SQLite connection that sees only
 * committed data. Opening another store on the same path stands for a later launch. The last test
 * gives no path and expects the store to work in memory.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::platform::PreferenceStore;
using Mode = PreferenceStore::Mode;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // As a fixture member the folder outlives the stores, which are locals of the test bodies, so it
  // is removed only after they are gone.
  engine::testing::TempFolder folder;
  std::filesystem::path file() const { return folder / PreferenceStore::fileName; }

  // What another program (the sqlite3 tool, say) reads from the file now.
  std::string readOutside(const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // Stays as it is when the statement does not compile or yields no row, so a missing table or
    // key shows up as a plain mismatch.
    std::string out = "<none>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
      out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // Must come before the close: sqlite3_close refuses with SQLITE_BUSY while a statement is
    // still alive. Finalizing null does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out;
  }
};

TEST_F(PreferenceStoreTest, KeepsStringsAndIntegersAcrossLaunches) {
  {
    // The inner scope destroys this store before the second one opens, so the values read below
    // can only come from the file.
    PreferenceStore store(file());
    ASSERT_EQ(store.mode(), Mode::durable);
    store.setString("SaveCoin", "250");
    store.setString("Empty", "");
    store.setString("Name", "Nguyễn Văn; a,b");
    store.setInt("SaveTotalUseGame", 3);
    // Larger than 32 bits can hold (4,294,967,295), so a narrowing anywhere on the way to the file
    // and back would show.
    store.setInt("Large", 5'000'000'000LL);
    store.setString("SaveCoin", "300");
  }
  PreferenceStore store(file());
  EXPECT_EQ(store.getString("SaveCoin"), "300");
  // A stored empty string is a value; only a key that was never written gives nullopt, as Missing
  // does below.
  EXPECT_EQ(store.getString("Empty"), "");
  EXPECT_EQ(store.getString("Name"), "Nguyễn Văn; a,b");
  EXPECT_EQ(store.getInt("SaveTotalUseGame"), 3);
  EXPECT_EQ(store.getInt("Large"), 5'000'000'000LL);
  EXPECT_EQ(store.getString("Missing"), std::nullopt);
}

TEST_F(PreferenceStoreTest, AKeyReadAsTheOtherKindFindsNothing) {
  PreferenceStore store(file());
  store.setString("Text", "12");
  store.setInt("Number", 12);
  // The text "12" is not converted to a number, although it would parse as one.
  EXPECT_EQ(store.getInt("Text"), std::nullopt);
  EXPECT_EQ(store.getString("Number"), std::nullopt);
  EXPECT_TRUE(store.hasKey("Text"));
  EXPECT_TRUE(store.hasKey("Number"));
}

TEST_F(PreferenceStoreTest, DeletesTheNamedKeysOrEverything) {
  PreferenceStore store(file());
  store.setStrings({{"SaveCoin", "1"}, {"SaveCoinmh", "x"}, {"SaveKey", "2"}});
  store.deleteKeys({"SaveCoin", "SaveCoinmh"});
  EXPECT_FALSE(store.hasKey("SaveCoin"));
  EXPECT_FALSE(store.hasKey("SaveCoinmh"));
  EXPECT_EQ(store.getString("SaveKey"), "2");
  store.deleteAll();
  EXPECT_FALSE(store.hasKey("SaveKey"));
}

TEST_F(PreferenceStoreTest, EveryWriteIsCommittedToTheFileAtOnce) {
  PreferenceStore store(file());
  store.setString("SaveCoin", "250");
  // The store is still open here, so the row is visible only if the write was committed before
  // setString returned.
  EXPECT_EQ(readOutside("SELECT value FROM prefs WHERE key = 'SaveCoin'"), "250");
  store.deleteKey("SaveCoin");
  EXPECT_EQ(readOutside("SELECT count(*) FROM prefs"), "0");
  // WAL mode is recorded in the database file itself, which is why another connection can report
  // it.
  EXPECT_EQ(readOutside("PRAGMA journal_mode"), "wal");
}

TEST(PreferenceStoreMemoryTest, WorksWithoutAFile) {
  PreferenceStore store;
  EXPECT_EQ(store.mode(), Mode::memory);
  store.setInt("SaveVersionCode", 2);
  EXPECT_EQ(store.getInt("SaveVersionCode"), 2);
}

}  // namespace
