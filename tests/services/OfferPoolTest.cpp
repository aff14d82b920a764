/*
 * Checks the offer pool from two sides. The shipped JSON file is loaded and its daily records are
 * split and checked field by field; small inline JSON texts show which entries are dropped and
 * what is logged. Where a test looks at the log, its LogCapture must exist before Load or Parse
 * runs, since it sees only lines written during its life.
 */
#include "LogCapture.h"

#include "services/offers/OfferPool.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace services {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) parts.push_back(part);
  // getline yields nothing after a final separator, so the empty last field is added by hand:
  // "1;2;" gives three parts. A stray trailing separator therefore shows up in the field count.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// The empty check is needed because a search in empty text also returns npos. It also keeps
// std::stoul from throwing on an empty field.
bool IsDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The game keeps the record enciphered, and its cipher only stores these.
bool OnlyCipherCharacters(const std::string& text) {
  for (char c : text) {
    bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
              std::string(";,.-/").find(c) != std::string::npos;
    if (!ok) return false;
  }
  return true;
}

// Adjacent literals are joined at compile time, so the macro has to expand to a string literal.
const char* shippedFile = TRAMBLE_SERVICES_DATA_DIR "/offers.json";

class ShippedPoolTest : public testing::Test {
 protected:
  void SetUp() override {
    pool_ = OfferPool::Load(shippedFile);
    // With an empty pool the day loops would run zero times and pass without checking anything. A
    // fatal failure in SetUp skips the test body.
    ASSERT_FALSE(pool_.Missions().empty());
    ASSERT_FALSE(pool_.Challenges().empty());
  }
  OfferPool pool_;
};

TEST_F(ShippedPoolTest, LoadsWithoutDroppingAnEntry) {
  LogCapture log;
  // The fixture loaded the file before the capture existed, so it is loaded again just for its log
  // lines.
  OfferPool::Load(shippedFile);
  EXPECT_EQ(log.All(), "");
}

TEST_F(ShippedPoolTest, EveryMissionRecordIsOneTheGameAccepts) {
  // The starting day is arbitrary; as many consecutive days as there are missions bring up each
  // entry once, which the rotation test below confirms.
  const long long firstDay = 19800;
  for (long long day = firstDay; day < firstDay + static_cast<long long>(pool_.Missions().size()); ++day) {
    std::string record = *pool_.MissionRecord(day);
    SCOPED_TRACE(record);
    ASSERT_TRUE(OnlyCipherCharacters(record));
    auto fields = Split(record, ';');
    ASSERT_EQ(fields.size(), 6u);
    // A fatal check, because std::stoul below throws on text that does not start with a number.
    for (const auto& field : fields) ASSERT_TRUE(IsDigits(field));
    // Field 2 is an index into the mission item list, so it must stay below that list's size.
    EXPECT_LT(std::stoul(fields[2]), pool_.MissionItems().size());
    EXPECT_GE(std::stoul(fields[3]), 1u);
    EXPECT_LE(std::stoul(fields[4]), 4u);
    EXPECT_GE(std::stoul(fields[5]), 1u);
  }
}

TEST_F(ShippedPoolTest, EveryChallengeRecordIsOneTheGameAccepts) {
  const long long firstDay = 19800;
  for (long long day = firstDay; day < firstDay + static_cast<long long>(pool_.Challenges().size()); ++day) {
    std::string record = *pool_.ChallengeRecord(day);
    SCOPED_TRACE(record);
    ASSERT_TRUE(OnlyCipherCharacters(record));
    auto fields = Split(record, ';');
    ASSERT_EQ(fields.size(), 5u);
    // Field 2 is left out here because it holds the word, which is checked for capitals next.
    EXPECT_TRUE(IsDigits(fields[0]) && IsDigits(fields[1]) && IsDigits(fields[3]));
    EXPECT_EQ(fields[2].find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    EXPECT_LE(std::stoul(fields[3]), 4u);
    // The last field is itself a pair, lowest and highest amount, joined by a comma; equal ends
    // are allowed.
    auto range = Split(fields[4], ',');
    ASSERT_EQ(range.size(), 2u);
    ASSERT_TRUE(IsDigits(range[0]) && IsDigits(range[1]));
    EXPECT_LE(std::stoul(range[0]), std::stoul(range[1]));
  }
}

TEST_F(ShippedPoolTest, SameDaySameOfferNextDayAnotherAndAllComeRound) {
  const long long firstDay = 20000;
  const std::size_t size = pool_.Missions().size();
  std::set<std::string> entries;
  for (long long day = firstDay; day < firstDay + static_cast<long long>(size); ++day) {
    std::string today = *pool_.MissionRecord(day);
    EXPECT_EQ(today, *pool_.MissionRecord(day));
    auto fields = Split(today, ';');
    auto tomorrow = Split(*pool_.MissionRecord(day + 1), ';');
    // Compares the entry index, since whole records differ anyway through the day at their front.
    // The check needs at least two missions in the file.
    EXPECT_NE(fields[1], tomorrow[1]) << "the same entry on two days running";
    entries.insert(fields[1]);
  }
  // As many distinct indexes as days means that no entry was skipped or repeated within one round.
  EXPECT_EQ(entries.size(), size);
}

TEST(OfferPoolTest, EntriesBreakingTheGameRulesAreDroppedOneByOne) {
  struct Case {
    const char* label;
    const char* missions;
    const char* challenges;
  };
  const Case cases[] = {
      {"coin amount the game would round away", R"([{"item":"coin","count":5,"reward":"coins","amount":250}])", "[]"},
      {"unknown item", R"([{"item":"rocket","count":5,"reward":"keys","amount":2}])", "[]"},
      {"zero count", R"([{"item":"coin","count":0,"reward":"keys","amount":2}])", "[]"},
      {"negative count", R"([{"item":"coin","count":-3,"reward":"keys","amount":2}])", "[]"},
      {"fractional amount", R"([{"item":"coin","count":3,"reward":"keys","amount":2.5}])", "[]"},
      {"count as text", R"([{"item":"coin","count":"5","reward":"keys","amount":2}])", "[]"},
      {"score boosters past the stock limit", R"([{"item":"coin","count":5,"reward":"scoreBoosters","amount":8}])",
       "[]"},
      {"unknown reward", "[]", R"([{"word":"RUN","reward":"gems","min":1,"max":2}])"},
      {"small letters", "[]", R"([{"word":"run","reward":"keys","min":1,"max":2}])"},
      {"letter outside A-Z", "[]", R"([{"word":"R\u00dcN","reward":"keys","min":1,"max":2}])"},
      {"space in word", "[]", R"([{"word":"GO ON","reward":"keys","min":1,"max":2}])"},
      {"one letter", "[]", R"([{"word":"R","reward":"keys","min":1,"max":2}])"},
      {"min above max", "[]", R"([{"word":"RUN","reward":"keys","min":5,"max":2}])"},
      {"not an object", "[7]", "[\"RUN\"]"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    // Only "coin" and "key" are declared as items, which is what makes "rocket" unknown.
    std::string json = std::string(R"({"missionItems":["coin","key"],"missions":)") + c.missions + R"(,"challenges":)" +
                       c.challenges + "}";
    OfferPool pool = OfferPool::Parse(json, "test.json");
    EXPECT_TRUE(pool.Missions().empty()) << c.label;
    EXPECT_TRUE(pool.Challenges().empty()) << c.label;
    EXPECT_NE(log.All().find("dropped"), std::string::npos) << c.label;
  }
}

TEST(OfferPoolTest, GoodEntriesSurviveBesideBadOnes) {
  LogCapture log;
  OfferPool pool = OfferPool::Parse(R"({"missionItems":["coin","key"],
        "missions":[{"item":"key","count":10,"reward":"coins","amount":300},
                    {"item":"key","count":10,"reward":"coins","amount":301}],
        "challenges":[{"word":"LOOP","reward":"keys","min":10,"max":10}]})",
                                    "test.json");
  ASSERT_EQ(pool.Missions().size(), 1u);
  // Reads as day 5, entry 0, item 1 ("key" in the list), count 10, reward 0 (coins), amount 300.
  EXPECT_EQ(*pool.MissionRecord(5), "5;0;1;10;0;300");
  // Reads as day 5, entry 0, the word, reward 1 (keys), then the range from 10 to 10.
  EXPECT_EQ(*pool.ChallengeRecord(5), "5;0;LOOP;1;10,10");
  // One line for the one dropped entry, the mission with amount 301.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(OfferPoolTest, UnreadableFileMeansNoOffersAndSaysWhy) {
  struct Case {
    const char* label;
    std::string text;
  };
  const Case cases[] = {{"not JSON", "{missions:"}, {"not an object", "[1,2]"}, {"empty", ""}};
  for (const auto& c : cases) {
    LogCapture log;
    OfferPool pool = OfferPool::Parse(c.text, "broken.json");
    EXPECT_FALSE(pool.MissionRecord(1)) << c.label;
    EXPECT_FALSE(pool.ChallengeRecord(1)) << c.label;
    EXPECT_NE(log.All().find("broken.json"), std::string::npos) << c.label;
  }
  // Must come after the loop: the destructor of each capture in there resets the sink, which would
  // cut off one installed earlier.
  LogCapture log;
  EXPECT_FALSE(OfferPool::Load("/nonexistent/offers.json").MissionRecord(1));
  EXPECT_NE(log.All().find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace services
