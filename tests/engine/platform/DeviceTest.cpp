/*
 * Checks how the engine reads its surroundings: the locale, the player's identifier, the lock on
 * the data folder, dates, the folder's location and the opening of links. Tables of cases drive
 * the pure lookups, while the tests that need a disk work on real files in a temporary folder of
 * their own. Opening Platform several times on one folder plays the part of successive starts of
 * the game, and a log capture shows what each start reported. The environment variables are the
 * one state shared with the rest of the process, so their fixture puts them back after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/DeviceIdentifier.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/LocaleLanguage.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace engine::platform;
using L = SystemLanguage;

// --- system language -------------------------------------------------------

struct LocaleCase {
  const char* locale;
  // The expected language; it is compared through its name, so a failure prints words and not enum
  // numbers.
  SystemLanguage language;
};

class LocaleLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguageTest, ReadsTheLanguageOfTheLocale) {
  EXPECT_EQ(LocaleLanguage::name(LocaleLanguage::fromLocale(GetParam().locale)),
            LocaleLanguage::name(GetParam().language))
      << GetParam().locale;
}

// The encoding after a dot and the modifier after an @ do not matter, nor does letter case. For
// Chinese the region or script decides: CN and SG give simplified, TW, HK and Hant give
// traditional, and a bare "zh" stays plain Chinese. "C", "POSIX", an empty text and an unknown
// code all give Unknown.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLanguageTest,
    ::testing::Values(LocaleCase{"ru_RU.UTF-8", L::Russian}, LocaleCase{"cs_CZ", L::Czech},
                      LocaleCase{"zh_CN.UTF-8", L::ChineseSimplified}, LocaleCase{"zh_SG", L::ChineseSimplified},
                      LocaleCase{"zh_TW.UTF-8", L::ChineseTraditional}, LocaleCase{"zh_HK.Big5", L::ChineseTraditional},
                      LocaleCase{"zh-Hant-TW", L::ChineseTraditional}, LocaleCase{"zh", L::Chinese},
                      LocaleCase{"pt_BR.UTF-8", L::Portuguese}, LocaleCase{"sr_RS@latin", L::SerboCroatian},
                      LocaleCase{"nb_NO", L::Norwegian}, LocaleCase{"EN_us", L::English},
                      LocaleCase{"fr_FR@euro", L::French}, LocaleCase{"C", L::Unknown}, LocaleCase{"POSIX", L::Unknown},
                      LocaleCase{"C.UTF-8", L::Unknown}, LocaleCase{"", L::Unknown}, LocaleCase{"xx_YY", L::Unknown}));

class LocaleEnvironmentTest : public ::testing::Test {
 protected:
  // A variable that is not set gets no entry in saved. TearDown relies on this to unset it again
  // instead of leaving it as an empty string.
  void SetUp() override {
    for (const char* name : names)
      if (const char* value = std::getenv(name)) saved[name] = value;
  }
  void TearDown() override {
    for (const char* name : names) {
      if (saved.count(name))
        ::setenv(name, saved[name].c_str(), 1);
      else
        ::unsetenv(name);
    }
  }
  // Sets all three on every call, so nothing from the machine or from the previous step shows
  // through.
  static void set(const char* lcAll, const char* lcMessages, const char* lang) {
    ::setenv("LC_ALL", lcAll, 1);
    ::setenv("LC_MESSAGES", lcMessages, 1);
    ::setenv("LANG", lang, 1);
  }
  static constexpr const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::map<std::string, std::string> saved;
};

TEST_F(LocaleEnvironmentTest, TakesLcAllThenLcMessagesThenLang) {
  set("de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8");
  EXPECT_EQ(LocaleLanguage::fromEnvironment(), L::German);
  set("", "fr_FR.UTF-8", "ru_RU.UTF-8");
  // LC_ALL is set but empty here, which counts as not set and lets LC_MESSAGES decide.
  EXPECT_EQ(LocaleLanguage::fromEnvironment(), L::French);
  set("", "", "zh_TW.UTF-8");
  EXPECT_EQ(LocaleLanguage::fromEnvironment(), L::ChineseTraditional);
  set("", "", "");
  EXPECT_EQ(LocaleLanguage::fromEnvironment(), L::Unknown);
}

// --- device identifier -----------------------------------------------------

TEST(DeviceIdentifierTest, IsMadeOnceAndKept) {
  engine::testing::TempFolder folder;
  fs::path file = folder / DeviceIdentifier::fileName;
  std::string first = DeviceIdentifier::loadOrCreate(file);
  // The identifier is 32 lowercase hexadecimal digits.
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(DeviceIdentifier::loadOrCreate(file), first);
  // Two fresh identifiers differ, so the equality above can only come from the file.
  EXPECT_NE(DeviceIdentifier::generate(), DeviceIdentifier::generate());
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits; what remains must be read and write for the owner and
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(DeviceIdentifierTest, ADamagedFileIsReplacedAndAGoodOneNeverOverwritten) {
  engine::testing::TempFolder folder;
  fs::path file = folder / DeviceIdentifier::fileName;
  // The length is given because the text starts with a zero byte; without it the string would end
  // there and be empty.
  std::ofstream(file, std::ios::binary) << std::string("\0\x01\x02", 3);
  std::string made = DeviceIdentifier::loadOrCreate(file);
  EXPECT_EQ(made.size(), 32u);
  // The replacement was written back, since a second load returns it rather than making another.
  EXPECT_EQ(DeviceIdentifier::loadOrCreate(file), made);

  // Neither 32 characters long nor hexadecimal, yet kept: a readable identifier in another form
  // still counts. The line break is not part of it.
  std::ofstream(file, std::ios::trunc) << "kept-from-an-older-install\n";
  EXPECT_EQ(DeviceIdentifier::loadOrCreate(file), "kept-from-an-older-install");
}

TEST(DeviceIdentifierTest, WhereItCannotBeKeptItLastsTheSessionAndIsNotLogged) {
  engine::testing::TempFolder folder;
  // A regular file stands where a folder is needed, so nothing can be created below it, even by
  // root.
  std::ofstream(folder / "blocker") << "x";
  engine::LogCapture log;
  std::string id = DeviceIdentifier::loadOrCreate(folder / "blocker" / DeviceIdentifier::fileName);
  EXPECT_EQ(id.size(), 32u);
  // Something must have been logged, or the loop below would pass without checking a line.
  ASSERT_FALSE(log.lines().empty());
  for (const auto& line : log.lines()) EXPECT_EQ(line.find(id), std::string::npos);
}

TEST(DeviceIdentifierTest, SurvivesTheStoreBeingMovedAside) {
  engine::testing::TempFolder folder;
  // The temporary Platform is destroyed at the end of this statement, so it is gone before the
  // next line overwrites the store's file.
  std::string id = Platform(folder.path()).device().deviceUniqueIdentifier();
  std::ofstream(folder / PreferenceStore::fileName, std::ios::trunc) << std::string(3000, 'z');
  Platform again(folder.path());
  // 3000 letters are not a database, so a fresh store was started. The identifier below can then
  // only have come from its own file.
  EXPECT_EQ(again.store().mode(), PreferenceStore::Mode::durable);
  EXPECT_EQ(again.device().deviceUniqueIdentifier(), id);
}

// What a player does to the data folder by hand; the store must still read.
struct FileChange {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*apply)(const fs::path& file);
};

class IdentifierFileChangeTest : public ::testing::TestWithParam<FileChange> {};

// The identifier lives in two places, its own file and the store. Whatever happens to the file
// between two starts, the next start returns the store's copy, writes it back to the file and logs
// that without showing the identifier.
TEST_P(IdentifierFileChangeTest, TheStoresCopyRulesAndRestoresTheFile) {
  engine::testing::TempFolder folder;
  std::string id = Platform(folder.path()).device().deviceUniqueIdentifier();
  GetParam().apply(folder / DeviceIdentifier::fileName);
  engine::LogCapture log;
  EXPECT_EQ(Platform(folder.path()).device().deviceUniqueIdentifier(), id);
  EXPECT_TRUE(log.contains("device-id")) << GetParam().name;
  std::string onFile;
  std::getline(std::ifstream(folder / DeviceIdentifier::fileName), onFile);
  EXPECT_EQ(onFile, id);
  // A further start finds both copies in agreement and reports nothing, so the repair is not
  // repeated each time.
  engine::LogCapture quiet;
  EXPECT_EQ(Platform(folder.path()).device().deviceUniqueIdentifier(), id);
  EXPECT_TRUE(quiet.lines().empty());
  for (const auto& line : log.lines()) EXPECT_EQ(line.find(id), std::string::npos);
}

// "replaced" leaves a readable identifier that is simply a different one, and it still loses to
// the store. "huge" writes 8 << 20, that is 8388608 bytes. For "emptied", opening the stream with
// trunc is all that is needed.
INSTANTIATE_TEST_SUITE_P(
    Changes, IdentifierFileChangeTest,
    ::testing::Values(
        FileChange{"deleted", [](const fs::path& f) { fs::remove(f); }},
        FileChange{"emptied", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }},
        FileChange{"replaced", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "0123456789abcdef\n"; }},
        FileChange{"huge", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << std::string(8 << 20, 'a'); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceIdentifierTest, AStoreCopiedToANewMachineKeepsTheIdentifierItWasWrittenWith) {
  engine::testing::TempFolder oldMachine, newMachine;
  std::string id = Platform(oldMachine.path()).device().deviceUniqueIdentifier();
  // Starting the new machine once gives it an identifier file and a store of its own, so the
  // copied store has something to win against.
  std::string theirs = Platform(newMachine.path()).device().deviceUniqueIdentifier();
  fs::copy_file(oldMachine / PreferenceStore::fileName, newMachine / PreferenceStore::fileName,
                fs::copy_options::overwrite_existing);
  EXPECT_EQ(Platform(newMachine.path()).device().deviceUniqueIdentifier(), id);
  // Were the two equal, the check above would prove nothing.
  EXPECT_NE(id, theirs);
}

TEST(DataFolderLockTest, OneProcessPerFolderAndTheLockGoesWithItsHolder) {
  engine::testing::TempFolder folder;
  {
    // The lock lasts as long as this object, so the inner block decides when the folder is free
    // again.
    DataFolderLock first = DataFolderLock::acquire(folder / "data");
    EXPECT_TRUE(first.held());
    // Even a second request from the same process is turned away, and heldElsewhere gives the
    // reason. A different folder is not affected.
    DataFolderLock second = DataFolderLock::acquire(folder / "data");
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.heldElsewhere());
    DataFolderLock other = DataFolderLock::acquire(folder / "other");
    EXPECT_TRUE(other.held());
  }
  EXPECT_TRUE(DataFolderLock::acquire(folder / "data").held());
}

// A lock can be missing for two reasons, and callers can tell them apart: held is false in both,
// but heldElsewhere is true only when another holder has the folder.
TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockIsNotReportedBusy) {
  engine::testing::TempFolder folder;
  std::ofstream(folder / "blocker") << "x";
  DataFolderLock lock = DataFolderLock::acquire(folder / "blocker" / "data");
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(lock.heldElsewhere());
}

// --- clock and dates -------------------------------------------------------

TEST(LocalDateTimeTest, KnowsTheCalendar) {
  // The leap year rule from each side: 2024 divides by 4, 2023 does not, 1900 divides by 100 but
  // not by 400, and 2000 divides by 400.
  EXPECT_TRUE((LocalDateTime{2024, 2, 29, 23, 59, 59}.isValid()));
  EXPECT_FALSE((LocalDateTime{2023, 2, 29, 0, 0, 0}.isValid()));
  EXPECT_FALSE((LocalDateTime{1900, 2, 29, 0, 0, 0}.isValid()));
  EXPECT_TRUE((LocalDateTime{2000, 2, 29, 0, 0, 0}.isValid()));
  EXPECT_FALSE((LocalDateTime{2024, 13, 1, 0, 0, 0}.isValid()));
  EXPECT_FALSE((LocalDateTime{2024, 4, 31, 0, 0, 0}.isValid()));
  EXPECT_FALSE((LocalDateTime{2024, 1, 1, 24, 0, 0}.isValid()));
  EXPECT_FALSE((LocalDateTime{2024, 1, 1, 0, -1, 0}.isValid()));
  EXPECT_FALSE((LocalDateTime{0, 1, 1, 0, 0, 0}.isValid()));
}

TEST(LocalDateTimeTest, SerialSecondsMeasureTimeAcrossMonthsAndYears) {
  LocalDateTime newYearsEve{1999, 12, 31, 23, 59, 30};
  EXPECT_EQ((LocalDateTime{2000, 1, 1, 0, 0, 0}.serialSeconds() - newYearsEve.serialSeconds()), 30);
  EXPECT_EQ((LocalDateTime{1970, 1, 1, 0, 0, 0}.serialSeconds()), 0);
  // Round trips on both sides of zero: -86401 is 1969-12-30 23:59:59, 951782400 is the leap day
  // 2000-02-29, and 4102444799 is the last second of 2099.
  for (std::int64_t s : {-86401LL, 0LL, 951782400LL, 4102444799LL})
    EXPECT_EQ(LocalDateTime::fromSerialSeconds(s).serialSeconds(), s);
  FixedClock clock({2024, 2, 28, 23, 0, 0});
  // 25 hours after 23:00 on 28 February: 24 lead to 23:00 on the 29th, as 2024 is a leap year, and
  // one more to midnight on 1 March.
  clock.advance(3600 * 25);
  EXPECT_EQ(clock.now(), (LocalDateTime{2024, 3, 1, 0, 0, 0}));
}

TEST(DeviceTest, UsesTheInjectedClockAndLanguage) {
  Device device;
  device.setClock(std::make_shared<FixedClock>(LocalDateTime{2000, 3, 5, 8, 9, 10}));
  EXPECT_EQ(device.now(), (LocalDateTime{2000, 3, 5, 8, 9, 10}));
  device.setSystemLanguage(L::Czech);
  EXPECT_EQ(device.systemLanguage(), L::Czech);
  device.setScreenSize({1080, 1920});
  EXPECT_EQ(device.screenSize().width, 1080);
}

// --- data folder -----------------------------------------------------------

struct FolderCase {
  // The setting comes first, then the two environment values, where a null pointer stands for a
  // variable that is not set.
  const char* configured;
  const char* xdg;
  const char* home;
  const char* expected;
};

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, FollowsTheSettingThenXdgThenHome) {
  const FolderCase& c = GetParam();
  EXPECT_EQ(DataFolder::resolve(c.configured, c.xdg, c.home).string(), c.expected);
}

// A configured folder is used as it is, with a leading ~ replaced by the home folder, while the
// XDG folder gets a subfolder. A relative or empty XDG value is passed over in favour of the home
// folder. With no home either, the result is relative to the working directory.
INSTANTIATE_TEST_SUITE_P(Cases, DataFolderTest,
                         ::testing::Values(FolderCase{"/srv/saves", "/x", "/home/p", "/srv/saves"},
                                           FolderCase{"~/saves", nullptr, "/home/p", "/home/p/saves"},
                                           FolderCase{"", "/data", "/home/p", "/data/tramble"},
                                           FolderCase{"", "relative/ignored", "/home/p",
                                                      "/home/p/.local/share/tramble"},
                                           FolderCase{"", "", "/home/p", "/home/p/.local/share/tramble"},
                                           FolderCase{"", nullptr, nullptr, "tramble-data"}));

// --- opening links ---------------------------------------------------------

TEST(UrlOpenerTest, AcceptsOnlyPlainHttpsLinks) {
  for (const char* url : {"https://example.com", "https://example.com/app?id=1&x=%20", "HTTPS://Example.com/"})
    EXPECT_TRUE(UrlOpener::isOpenable(url)) << url;
  // Refused are other schemes, a missing host, spaces and line breaks, user names before the host,
  // and texts that do not begin with the scheme.
  for (const char* url : {"http://example.com", "file:///etc/passwd", "javascript:alert(1)", "https://",
                          "https:///path", "https://exa mple.com", "https://example.com/\n", "-https://x.com",
                          "https://user@evil.example", "xdg-open https://example.com"})
    EXPECT_FALSE(UrlOpener::isOpenable(url)) << url;
  // Every character here is allowed; the length alone, 3020 characters, gets it refused.
  EXPECT_FALSE(UrlOpener::isOpenable("https://example.com/" + std::string(3000, 'a')));
}

TEST(UrlOpenerTest, HandsTheLinkOverAsOneArgumentThatNoShellSees) {
  engine::testing::TempFolder folder;
  fs::path program = folder / "opener";
  fs::path out = folder / "args";
  std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string()
                         << ".tmp'\nmv '" << out.string() << ".tmp' '" << out.string() << "'\n";
  fs::permissions(program, fs::perms::owner_all);
  // A shell reading this text would run the touch and create "pwned". ${IFS} takes the place of a
  // space, which a link may not contain.
  std::string url = "https://example.com/?a=1&b=$(touch${IFS}" + (folder / "pwned").string() + ");`id`|x>y";

  ASSERT_TRUE(UrlOpener(program.string()).open(url));
  // The opener's output can come after open returns, so this waits for the file, for at most 500
  // times 10 ms, or 5 seconds.
  for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::string line, all;
  int lines = 0;
  while (std::getline(in, line)) {
    all = line;
    ++lines;
  }
  // One line means one argument: a link split at & or ; would give more lines or a shorter text.
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(all, url);
  EXPECT_FALSE(fs::exists(folder / "pwned"));
}

TEST(UrlOpenerTest, RefusesWithoutStartingAnything) {
  engine::LogCapture log;
  EXPECT_FALSE(UrlOpener("/nonexistent/opener").open("http://example.com"));
  EXPECT_TRUE(log.contains("refused"));
  // This link is acceptable, but the program does not exist, so a failed start is also returned as
  // false.
  EXPECT_FALSE(UrlOpener("/nonexistent/opener").open("https://example.com"));
}

}  // namespace
