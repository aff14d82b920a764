// A language file as a translator's tool writes it, and what a bad one costs.
#include "game/localisation/LanguageFile.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

#include "engine/core/Log.h"
#include "game/localisation/LanguageDataFolder.h"
#include "game/localisation/LanguageFiles.h"
#include "game/localisation/LanguageTable.h"

namespace fs = std::filesystem;

namespace {

// Points into the column, which must outlive the result. Null means the key has no entry at all,
// unlike an entry whose text is empty.
const std::vector<std::string>* TextsOf(const LanguageColumn& column, TextKey key) {
  const LanguageColumn::Entry* entry = column.Find(key);
  return entry ? &entry->texts : nullptr;
}

TEST(LanguageFileTest, ReadsPlainTextsAndCardItemsByName) {
  // In the raw string the \n stays a backslash and a letter, so it is the JSON reader that turns
  // it into the line break expected below.
  const auto column = LanguageFile::Parse(R"({
    "menuPlay": "SPIELEN",
    "heroInfoHero.0": "Name: Max",
    "heroInfoHero.6": "Name: Kiki",
    "menuNoteRate": "<color=green>Bewerte</color>\nuns"
  })",
                                          "de.json");
  ASSERT_TRUE(column);
  EXPECT_EQ(*TextsOf(*column, TextKey::menuPlay), std::vector<std::string>{"SPIELEN"});
  const std::vector<std::string>& cards = *TextsOf(*column, TextKey::heroInfoHero);
  // The list has its full length although only items 0 and 6 were given; the gaps, such as item 3,
  // are empty texts. The size is asserted first because the lines below index into it.
  ASSERT_EQ(cards.size(), 7u);
  EXPECT_EQ(cards[0], "Name: Max");
  EXPECT_EQ(cards[6], "Name: Kiki");
  EXPECT_TRUE(cards[3].empty());
  EXPECT_EQ(TextsOf(*column, TextKey::menuNoteRate)->front(), "<color=green>Bewerte</color>\nuns");
}

TEST(LanguageFileTest, EachBadEntryIsLoggedAndSkippedAndTheRestKept) {
  struct Case {
    const char* entry;
    const char* logged;
  } cases[] = {
      {R"("menuPlai": "X")", "unknown key \"menuPlai\""},
      {R"("heroInfoHero": "X")", "unknown key \"heroInfoHero\""},      // a card list needs its item
      {R"("heroInfoHero.7": "X")", "unknown key \"heroInfoHero.7\""},  // Max..Kiki are 0..6
      {R"("heroInfoHero.-1": "X")", "unknown key \"heroInfoHero.-1\""},
      {R"("heroInfoHero.1x": "X")", "unknown key \"heroInfoHero.1x\""},
      {R"("menuPlay.0": "X")", "unknown key \"menuPlay.0\""},
      {R"("notifiTitle": "X")", "set by the game"},
      {R"("menuOn": 3)", "\"menuOn\" is not a text"},
      {R"("menuOn": ["A", "B"])", "\"menuOn\" is not a text"},
      {R"("menuOn": null)", "\"menuOn\" is not a text"},
  };
  // Three kinds of bad entry are covered: a name that is no key or has a wrong item number, a key
  // the game sets itself, and a value that is not a string.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    engine::LogCapture log;
    // A good entry stands before the bad one in the same object, so the test can tell skipping one
    // entry from giving up the file.
    const auto column = LanguageFile::Parse(std::string("{\"menuPlay\": \"JOUER\", ") + c.entry + "}", "fr.json");
    ASSERT_TRUE(column);
    EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "" : log.lines().front());
    EXPECT_TRUE(log.contains("fr.json"));
    // The bad entry must leave nothing behind, not even an entry with an empty text.
    EXPECT_EQ(column->Entries().size(), 1u);
    EXPECT_EQ(TextsOf(*column, TextKey::menuPlay)->front(), "JOUER");
  }
}

// Another key stands between the two, so the repeat has to be noticed even when the entries are
// not neighbours.
TEST(LanguageFileTest, AKeyGivenTwiceKeepsTheLaterTextWithALogLine) {
  engine::LogCapture log;
  const auto column = LanguageFile::Parse(R"({"menuPlay": "first", "menuOn": "An", "menuPlay": "second"})", "de.json");
  ASSERT_TRUE(column);
  EXPECT_EQ(TextsOf(*column, TextKey::menuPlay)->front(), "second");
  EXPECT_TRUE(log.contains("gives \"menuPlay\" twice"));
}

TEST(LanguageFileTest, ABrokenFileReadsAsNothingWithALogLine) {
  // In order: no text at all, an object cut short, an array, a bare string, a comma after the last
  // entry, and bytes that are not UTF-8. All six lose the whole file, where a single bad entry
  // costs only itself.
  for (const char* text :
       {"", "{", "[\"menuPlay\", \"PLAY\"]", "\"PLAY\"", "{\"menuPlay\": \"PLAY\",}", "{\"menuPlay\": \"\xff\xfe\"}"}) {
    SCOPED_TRACE(text);
    engine::LogCapture log;
    EXPECT_FALSE(LanguageFile::Parse(text, "ru.json"));
    EXPECT_TRUE(log.contains("ru.json is not a JSON object"));
  }
}

// The names follow language tags and not the short codes shown in the game, so Chinese is zh-Hans.
// An index outside 0 to 10 gives the English file.
TEST(LanguageFileTest, FilesAreNamedByTheLanguagesTag) {
  EXPECT_EQ(LanguageFile::FileName(0), "en.json");
  EXPECT_EQ(LanguageFile::FileName(6), "ar.json");
  EXPECT_EQ(LanguageFile::FileName(9), "zh-Hans.json");
  EXPECT_EQ(LanguageFile::FileName(10), "vi.json");
  EXPECT_EQ(LanguageFile::FileName(11), "en.json");
  EXPECT_EQ(LanguageFile::FileName(-1), "en.json");
}

// Gives each test a fresh folder tree on disk: prefix stands for an installed game with its bin
// folder, texts for a folder that a translator works in.
class LanguageFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("tramble-languages-" + std::to_string(::getpid()));
    // An earlier run that was broken off may have left files under the same name, and those would
    // change what the tests find.
    fs::remove_all(root);
    fs::create_directories(root / "prefix" / "bin");
    fs::create_directories(root / "texts");
  }
  void TearDown() override { fs::remove_all(root); }

  // The stream is a temporary and closes at the end of the statement, so the text is on disk
  // before the next line reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(root / "texts" / name) << text; }

  fs::path root;
};

TEST_F(LanguageFolderTest, TheInstalledFolderBesideTheBinaryThenTheSettingsFolder) {
  fs::create_directories(root / "prefix" / "share" / "tramble" / "languages");
  std::ofstream(root / "prefix" / "share" / "tramble" / "languages" / "en.json") << "{}";
  write("en.json", "{}");
  // With no folder set, the search starts at the binary's folder: prefix/bin leads to
  // prefix/share/tramble/languages. Both sides are made canonical, as the temporary path may
  // contain links.
  EXPECT_EQ(LanguageDataFolder::Find("", root / "prefix" / "bin"),
            fs::weakly_canonical(root / "prefix" / "share" / "tramble" / "languages"));
  // A folder that is set wins over the installed one, although both exist here.
  EXPECT_EQ(LanguageDataFolder::Find((root / "texts").string(), root / "prefix" / "bin"),
            fs::weakly_canonical(root / "texts"));
  // With neither a setting nor a binary folder, the source folder is what remains.
  EXPECT_EQ(LanguageDataFolder::Find("", fs::path()), fs::weakly_canonical(LanguageDataFolder::SourceFolder()));
}

// A translator's folder with a missing, a broken and an incomplete file: each
// language still shows a text everywhere, and each gap is named once.
TEST_F(LanguageFolderTest, MissingBrokenAndIncompleteFilesShowEnglish) {
  // The four cases side by side: an English file with one key, a German file cut off after its
  // comma, a Russian file with one text and one card, and no file at all for the other languages.
  write("en.json", R"({"menuPlay": "PLAY NOW"})");
  write("de.json", R"({"menuPlay": "SPIELEN",)");
  write("ru.json", R"({"menuPlay": "ИГРАТЬ", "heroInfoHero.0": "Имя: Макс"})");
  engine::LogCapture log;
  const std::vector<LanguageColumn> columns = LanguageFiles::ReadFolder(root / "texts");
  const LanguageTable table = LanguageTable::Build("Tramble", 300, columns);
  // Takes the language before the item so that the item can be left out for plain keys; the table
  // itself is indexed by item first.
  const auto text = [&](TextKey key, int language, int item = 0) { return table.Items(key)[item][language]; };

  EXPECT_EQ(text(TextKey::menuPlay, 0), "PLAY NOW");
  EXPECT_EQ(text(TextKey::menuOn, 0), "On");  // built into the game
  EXPECT_TRUE(log.contains("en.json lacks \"menuOn\""));
  EXPECT_EQ(text(TextKey::menuPlay, 1), "ИГРАТЬ");
  EXPECT_EQ(text(TextKey::heroInfoHero, 1, 0), "Имя: Макс");
  // The gap is filled item by item: Russian keeps its own first card and shows the English second
  // one.
  EXPECT_EQ(text(TextKey::heroInfoHero, 1, 1), text(TextKey::heroInfoHero, 0, 1));
  EXPECT_EQ(text(TextKey::menuPlay, 2), "PLAY NOW");  // no fr.json
  EXPECT_EQ(text(TextKey::menuPlay, 3), "PLAY NOW");  // a broken de.json
  EXPECT_TRUE(log.contains("fr.json cannot be read"));
  EXPECT_TRUE(log.contains("de.json is not a JSON object"));
  EXPECT_EQ(text(TextKey::shopHoverboard, 9), "滑板");  // the game's own, whatever the files

  const auto count = [&](const std::string& fragment) {
    return std::count_if(log.lines().begin(), log.lines().end(),
                         [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
  };
  // The fragment matches the line about ru.json but not the one saying that en.json lacks the key.
  // A count of 1 therefore shows that French and German, which have no usable file, do not add a
  // line of their own.
  EXPECT_EQ(count("\"menuOn\" in"), 1);
  EXPECT_TRUE(log.contains("no \"menuOn\" in ru.json; showing the English text"));
  EXPECT_TRUE(log.contains("no \"heroInfoHero.1\" in ru.json"));
  EXPECT_EQ(count("no \"heroInfoHero.0\""), 0);
  // Languages without a file were named once as a whole, not key by key.
  EXPECT_EQ(count("de.json"), 1);
  EXPECT_EQ(count("fr.json"), 1);
}

}  // namespace
