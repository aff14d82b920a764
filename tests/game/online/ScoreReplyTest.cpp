// What the game reads from and sends to the score service: list rows taken
// strictly, player fields that always fit what the service accepts, and the
// rivals kept for a run.
#include <gtest/gtest.h>

#include "game/online/LoadListEnemy.h"
#include "game/online/RankingBoard.h"
#include "game/online/RecordPost.h"
#include "game/online/ScoreRows.h"
#include "game/online/ServiceFields.h"
#include "game/state/Modules.h"
#include "tests/support/EngineTest.h"

namespace {

struct RowsCase {
  const char* name;
  const char* reply;
  std::vector<int> lines;  // line numbers of the rows kept
};

class ScoreRowsParse : public ::testing::TestWithParam<RowsCase> {};

TEST_P(ScoreRowsParse, KeepsOnlyWholeRowsWithTheirLineNumbers) {
  std::vector<int> lines;
  for (const ScoreRow& row : ScoreRows::Parse(GetParam().reply)) lines.push_back(row.line);
  EXPECT_EQ(lines, GetParam().lines);
}

// A score must be all digits: "9x0", "-5" and an empty field each lose their row. Fields after the
// third are ignored, so the service can add some. The carriage return has to go before the score
// is read, or "900\r" would be refused.
INSTANTIATE_TEST_SUITE_P(Replies, ScoreRowsParse,
                         ::testing::Values(RowsCase{"null", "null", {}}, RowsCase{"empty", "", {}},
                                           RowsCase{"two", "Ann;Null;900\nBob;http://p/b.png;500", {0, 1}},
                                           RowsCase{"trailing_line_feed", "Ann;Null;900\n", {0}},
                                           RowsCase{"blank_line_counts", "Ann;Null;900\n\nBob;Null;500", {0, 2}},
                                           RowsCase{"two_fields", "Ann;900\nBob;Null;500", {1}},
                                           RowsCase{"score_not_a_number", "Ann;Null;9x0\nBob;Null;-5\nCy;Null;", {}},
                                           RowsCase{"more_fields_ignored", "Ann;Null;900;DE;extra", {0}},
                                           RowsCase{"html_error_page", "<html><body>502 Bad Gateway</body></html>", {}},
                                           RowsCase{"carriage_returns", "Ann;Null;900\r\nBob;Null;500\r\n", {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreRows, RowKeepsItsFieldsAndAMissingPictureIsNull) {
  // An empty picture does not cost the row, unlike an empty score. The score is kept twice: as
  // sent, "0900", and as the number 900.
  auto rows = ScoreRows::Parse("Ann;;0900");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "Ann");
  EXPECT_EQ(rows[0].picture, "Null");
  EXPECT_EQ(rows[0].scoreText, "0900");
  EXPECT_EQ(rows[0].score, 900);
}

struct FieldCase {
  const char* name;
  std::string in;
  std::string out;
};

class PlayerNameField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(PlayerNameField, FitsTheService) { EXPECT_EQ(ServiceFields::Name(GetParam().in), GetParam().out); }

// n counts copies of s and not bytes: 25 copies of a two-byte character make 50 bytes.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The limit is 24 characters, so 25 two-byte ones become 24, or 48 bytes. Trimming follows the
// cut: 23 letters, two spaces and a "b" are cut to 23 letters and a space, and the space then
// goes. A name with nothing left becomes "Null", so the field is not sent empty.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameField,
    ::testing::Values(FieldCase{"plain", "Runner", "Runner"}, FieldCase{"separators", "Al;ice\nB\r", "AliceB"},
                      FieldCase{"cut_to_24", Repeat("a", 30), Repeat("a", 24)},
                      // Cut at a whole character, never inside one.
                      FieldCase{"cut_utf8", Repeat("\xC3\xA9", 25), Repeat("\xC3\xA9", 24)},
                      FieldCase{"empty", "", "Null"}, FieldCase{"only_separators", ";;\n", "Null"},
                      FieldCase{"trailing_space_after_cut", Repeat("a", 23) + "  b", Repeat("a", 23)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureField, StrippedAndNullWhenItCannotBeSentWhole) {
  EXPECT_EQ(ServiceFields::Picture(""), "Null");
  EXPECT_EQ(ServiceFields::Picture("https://p.example/a;b.png\n"), "https://p.example/ab.png");
  // At 318 characters the link is too long and is replaced as a whole. Cutting it as names are cut
  // would leave an address that leads nowhere.
  EXPECT_EQ(ServiceFields::Picture("https://p.example/" + std::string(300, 'a')), "Null");
}

// The first try goes out at once and later ones wait longer and longer. The lower bound guarantees
// at least one retry, the upper one keeps a dead service from being asked on and on. With 4 tries
// the loop compares delay 2 with 1 and 3 with 2.
TEST(RecordPostRetries, AreBoundedWithGrowingDelays) {
  ASSERT_GE(RecordPost::maxTries, 2);
  ASSERT_LE(RecordPost::maxTries, 6);
  EXPECT_EQ(RecordPost::DelayBefore(0), 0.f);
  for (int n = 2; n < RecordPost::maxTries; ++n) EXPECT_GT(RecordPost::DelayBefore(n), RecordPost::DelayBefore(n - 1));
}

class RecordForm : public engine::testing::EngineTest {};

// The names are checked as an ordered list first, which is what gives the indices below their
// meaning: 2 is the name, 3 the avatar, 4 the score and 6 the wins. The score goes out as a
// rounded whole number, 1234.6 as 1235.
TEST_F(RecordForm, SendsTheFieldsInOrderWithNullForNone) {
  Modules::fbName = "Zoe;\nX";
  Modules::fbLinkAvatar = "";
  Modules::totalScore = 1234.6f;
  Modules::winNow = 2;
  auto form = RecordPost::Form("dev-1");
  std::vector<std::string> names, values;
  for (const auto& [n, v] : form.fields()) {
    names.push_back(n);
    values.push_back(v);
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"table", "idUser", "name", "avatar", "score", "country", "win", "lose", "fail"}));
  EXPECT_EQ(values[2], "ZoeX");
  EXPECT_EQ(values[3], "Null");
  EXPECT_EQ(values[4], "1235");
  EXPECT_EQ(values[6], "2");
}

class Rivals : public engine::testing::EngineTest {};

// The three lists run in parallel, with one index standing for one rival, so they have to be
// filled and cleared together.
TEST_F(Rivals, KeepsRowsAtOrAboveTheBestScore) {
  auto rows = ScoreRows::Parse("Ann;Null;900\nBob;http://p/b.png;500");
  LoadListEnemy::KeepRivals(rows, 600);
  EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Ann"}));
  // Emptied by hand so that the second result stands alone and Ann from the first call cannot be
  // mistaken for part of it.
  Modules::fbNameEnemy.clear();
  Modules::fbHighScore.clear();
  Modules::fbAvatarEnemy.clear();
  // A best of 500 equals Bob's score, and he stays: the bound is inclusive.
  LoadListEnemy::KeepRivals(rows, 500);
  EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{900, 500}));
  EXPECT_EQ(Modules::fbAvatarEnemy, (std::vector<std::string>{"Null", "http://p/b.png"}));
}

}  // namespace

namespace {

class RankingRows : public engine::testing::EngineTest {};

// A rank is the line number plus one, so Ann has 1, the blank line uses up 2 and the two Zoes get
// 3 and 4. Shading follows the rank and not the position: the second row has rank 3 and stays
// plain, the third has rank 4 and is shaded.
TEST_F(RankingRows, RankEveryLineShadeEverySecondAndMarkThePlayerOnce) {
  Modules::fbName = "Zoe";
  Modules::totalScore = 500;
  auto rows = RankingBoard::Rows("Ann;Null;900\n\nZoe;Null;500\nZoe;Null;500\nbad line");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].rank, 1);
  EXPECT_EQ(rows[1].rank, 3) << "the blank line keeps its rank";
  EXPECT_EQ(rows[2].rank, 4);
  EXPECT_FALSE(rows[0].shaded);
  EXPECT_FALSE(rows[1].shaded);
  EXPECT_TRUE(rows[2].shaded);
  // The player is recognised by name and score together, and the first match ends the search.
  EXPECT_TRUE(rows[1].own);
  EXPECT_FALSE(rows[2].own) << "a namesake with the same score is not the player too";
  EXPECT_TRUE(RankingBoard::Rows("null").empty());
}

}  // namespace
