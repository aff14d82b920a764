// What the store does when the disk is not as it left it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/engine/platform/ChildProcess.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::PreferenceStore;
using Mode = PreferenceStore::Mode;

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on. Existing content is replaced.
void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::vector<fs::path> movedAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("preferences.db.damaged-")) found.push_back(entry.path());
  // Directory order is unspecified, so the names are sorted to give a stable result.
  std::sort(found.begin(), found.end());
  return found;
}

// Makes a database that SQLite opens without complaint but whose prefs table has columns of
// another kind. The store has to treat it as damaged too, so being readable is not enough.
void makeForeignDatabase(const fs::path& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, amount INTEGER); INSERT INTO prefs VALUES('a', 1);", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
}

struct Damage {
  const char* name;
  void (*make)(const fs::path& file);
};

class DamagedStoreTest : public ::testing::TestWithParam<Damage> {
 protected:
  engine::testing::TempFolder folder;
};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreStarted) {
  fs::path file = folder / PreferenceStore::fileName;
  GetParam().make(file);
  // Read before the store opens, as the file at this path is replaced afterwards.
  std::string damaged = readFile(file);
  engine::LogCapture log;

  {
    // The block closes this store before the files are examined and the path is opened again.
    PreferenceStore store(file);
    EXPECT_EQ(store.mode(), Mode::durable);
    EXPECT_FALSE(store.hasKey("SaveCoin"));
    EXPECT_TRUE(store.setString("SaveCoin", "5"));
  }
  EXPECT_TRUE(log.contains("is damaged"));
  auto aside = movedAside(folder.path());
  ASSERT_EQ(aside.size(), 1u);
  // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
  EXPECT_TRUE(readFile(aside[0]) == damaged) << "the damaged file is kept as it was";

  PreferenceStore again(file);
  EXPECT_EQ(again.getString("SaveCoin"), "5");
  // Still one file: the fresh store was accepted on its second opening and not set aside in turn.
  EXPECT_EQ(movedAside(folder.path()).size(), 1u);
}

// "HeaderOnly" gives the length 16 because the signature ends in a zero byte, which a plain
// literal would lose. With "xx" the file has 18 bytes, and no database follows.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStoreTest,
    ::testing::Values(Damage{"Garbage", [](const fs::path& f) { writeFile(f, std::string(5000, '\x5a')); }},
                      Damage{"HeaderOnly",
                             [](const fs::path& f) { writeFile(f, std::string("SQLite format 3\0", 16) + "xx"); }},
                      Damage{"ForeignDatabase", makeForeignDatabase}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnusableStoreTest, AFolderThatCannotBeMadePlaysFromMemory) {
  engine::testing::TempFolder folder;
  writeFile(folder / "blocker", "a file where the data folder should be");
  engine::LogCapture log;
  PreferenceStore store(folder / "blocker" / PreferenceStore::fileName);
  // Reading and writing go on as usual in this mode; only the log says that nothing will last.
  EXPECT_EQ(store.mode(), Mode::memory);
  EXPECT_TRUE(store.setString("SaveCoin", "7"));
  EXPECT_EQ(store.getString("SaveCoin"), "7");
  EXPECT_TRUE(log.contains("will not be kept"));
}

// The folder is made read-only for an unprivileged user; as root the check
// runs in a child that drops to "nobody", for whom the permissions hold.
TEST(UnusableStoreTest, AReadOnlyFolderPlaysOnFromACopyAndLeavesTheFileAlone) {
  engine::testing::TempFolder folder;
  fs::path file = folder / PreferenceStore::fileName;
  {
    PreferenceStore store(file);
    store.setString("SaveCoin", "250");
  }
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Execute permission stays on, because without it the file inside could not be reached at all.
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

  int result = engine::testing::runInChild([&] {
    // The group is dropped first, since after setuid the process no longer has the right to change
    // it. Each check has its own exit code, so the result names the step that failed: 10 for this
    // one, 11 to 13 for those below.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
    engine::setLogQuiet(true);
    PreferenceStore store(file);
    if (store.mode() != Mode::readOnly) return 11;
    if (store.getString("SaveCoin") != "250") return 12;
    // The write succeeds and is seen for the session, although the file cannot take it.
    if (!store.setString("SaveCoin", "999") || store.getString("SaveCoin") != "999") return 13;
    return 0;
  });
  EXPECT_EQ(result, 0);

  // Write access returns before the parent opens the store. Finding 250 there shows that the
  // child's 999 never reached the file.
  fs::permissions(folder.path(), fs::perms::owner_all);
  PreferenceStore store(file);
  EXPECT_EQ(store.getString("SaveCoin"), "250");
  EXPECT_TRUE(movedAside(folder.path()).empty());
}

}  // namespace
