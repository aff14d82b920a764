/*
 * Pins the mapping from a stored number to a language, its tag and its writing direction, and the
 * fallback for numbers outside the table.
 */
#include "engine/text/Language.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// The game stores and exchanges these indices; they must never shift.
TEST(Language, IndicesFollowTheGamesLanguageTable) {
  const std::pair<Language, std::string> table[] = {
      {Language::English, "en"},    {Language::Russian, "ru"},
      {Language::French, "fr"},     {Language::German, "de"},
      {Language::Spanish, "es"},    {Language::Portuguese, "pt"},
      {Language::Arabic, "ar"},     {Language::Japanese, "ja"},
      {Language::Korean, "ko"},     {Language::SimplifiedChinese, "zh-Hans"},
      {Language::Vietnamese, "vi"},
  };
  // Rows stand in index order, so the table needs at least languageCount of them. Index 6, Arabic,
  // is the only right-to-left one.
  for (int i = 0; i < languageCount; ++i) {
    EXPECT_EQ(languageFromIndex(i), table[i].first) << i;
    EXPECT_EQ(languageTag(table[i].first), table[i].second) << i;
    EXPECT_EQ(isRightToLeft(table[i].first), i == 6) << i;
  }
}

TEST(Language, UnknownIndexLogsAndFallsBackToEnglish) {
  LogCapture log;
  // The valid indices are 0 to 10, so 11 is the first one past the end and -1 tests the lower
  // bound.
  EXPECT_EQ(languageFromIndex(11), Language::English);
  EXPECT_EQ(languageFromIndex(-1), Language::English);
  EXPECT_TRUE(log.contains("unknown language index 11"));
}

}  // namespace
}  // namespace engine
