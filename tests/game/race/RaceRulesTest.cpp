/*
 * Checks the race rules that need no engine, store or network: bonus payment, name cleaning,
 * message reading and address checking. Each is a plain function from input to result, apart from
 * RaceMilestones::Apply, which also updates the caller's count of paid milestones. Message reading
 * hands out names already cleaned of separators and control characters, so a roster can be joined
 * with semicolons and split again without changing.
 */
#include <gtest/gtest.h>

#include "game/race/RaceMilestones.h"
#include "game/race/RoomAddress.h"
#include "game/race/RoomMessage.h"
#include "game/race/RoomNames.h"

namespace {

// totalWin already includes the win being judged. The bonus fields count milestones paid so far,
// from 0 to 3 in a sound save, and milestone is 0 when nothing is paid.
struct MilestoneCase {
  int totalWin, bonusBefore, coins, bonusAfter, milestone;
};

class MilestoneTest : public ::testing::TestWithParam<MilestoneCase> {};

// Apply pays every milestone reached but not yet paid and reports the highest. At 31 wins with
// none paid that is 1000 + 5000 + 10000 = 16000, milestone 30 and a count of 3; with one already
// paid, 30 wins give 15000. An out-of-range count is corrected only when something is paid: -4
// becomes 1, but 9 stays 9.
TEST_P(MilestoneTest, PaysEachMilestoneOnceAndSixteenThousandInAll) {
  const auto& c = GetParam();
  int bonusWin = c.bonusBefore;
  WinBonus bonus = RaceMilestones::Apply(c.totalWin, bonusWin);
  EXPECT_EQ(bonus.coins, c.coins);
  EXPECT_EQ(bonus.milestone, c.milestone);
  EXPECT_EQ(bonusWin, c.bonusAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, MilestoneTest,
                         ::testing::Values(MilestoneCase{1, 0, 0, 0, 0}, MilestoneCase{2, 0, 0, 0, 0},
                                           MilestoneCase{3, 0, 1000, 1, 3}, MilestoneCase{4, 1, 0, 1, 0},
                                           MilestoneCase{10, 1, 5000, 2, 10}, MilestoneCase{10, 0, 6000, 2, 10},
                                           MilestoneCase{12, 3, 0, 3, 0}, MilestoneCase{30, 2, 10000, 3, 30},
                                           MilestoneCase{30, 1, 15000, 3, 30}, MilestoneCase{31, 0, 16000, 3, 30},
                                           MilestoneCase{30, 3, 0, 3, 0},
                                           // A damaged save's milestone is read as the nearest real one.
                                           MilestoneCase{3, -4, 1000, 1, 3}, MilestoneCase{40, 9, 0, 9, 0}));

// ExportDataArray splits and ImportDataArray joins. An empty part between two separators is kept,
// so the positions of later names don't shift.
TEST(RoomNamesTest, RosterTextSplitsAndJoinsAtSemicolons) {
  using V = std::vector<std::string>;
  EXPECT_EQ(RoomNames::ExportDataArray("Ann;Bob", ";"), (V{"Ann", "Bob"}));
  EXPECT_EQ(RoomNames::ExportDataArray("Ann;;Bob", ";"), (V{"Ann", "", "Bob"}));
  EXPECT_EQ(RoomNames::ImportDataArray({"Ann", "Bob"}, ";"), "Ann;Bob");
  EXPECT_EQ(RoomNames::ImportDataArray({}, ";"), "");
}

// Both bytes of the accented letter go, leaving "Jrg". A name can end up empty, and long ones are
// cut to 24 characters.
TEST(RoomNamesTest, NamesKeepOnlyWhatTheRosterAndTheSaveHold) {
  EXPECT_EQ(RoomNames::Clean("  Eve;Z  "), "EveZ");
  EXPECT_EQ(RoomNames::Clean("J\xc3\xb6rg\x01\n"), "Jrg");
  EXPECT_EQ(RoomNames::Clean(";;;"), "");
  EXPECT_EQ(RoomNames::Clean(std::string(40, 'x')).size(), 24u);
}

TEST(RoomMessageTest, ReadsTheServicesMessagesWithCleanNames) {
  using Kind = RoomMessage::Kind;
  auto rooms = RoomMessage::Read(R"({"op":"rooms","rooms":["Red;Line",";;",7,"Blue"]})");
  ASSERT_TRUE(rooms);
  EXPECT_EQ(rooms->kind, Kind::rooms);
  // One bad entry doesn't spoil the list: ";;" cleans to nothing and 7 isn't text, so both are
  // left out.
  EXPECT_EQ(rooms->rooms, (std::vector<std::string>{"RedLine", "Blue"}));
  auto ask = RoomMessage::Read(R"({"op":"ask","name":"Eve;\u0001Mallory"})");
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->name, "EveMallory");
  auto start = RoomMessage::Read(R"({"op":"start","role":"server","seconds":120})");
  ASSERT_TRUE(start);
  EXPECT_TRUE(start->server);
  struct Result {
    const char* text;
    RoomMessage::Outcome outcome;
  };
  // A draw also carries "win":false, so the draw flag has to take precedence or it would be read
  // as a loss.
  for (const Result& r : {Result{R"({"op":"result","win":true})", RoomMessage::Outcome::win},
                          Result{R"({"op":"result","win":false,"why":"crash"})", RoomMessage::Outcome::lose},
                          Result{R"({"op":"result","win":false,"draw":true})", RoomMessage::Outcome::draw}}) {
    auto m = RoomMessage::Read(r.text);
    ASSERT_TRUE(m) << r.text;
    EXPECT_EQ(m->outcome, r.outcome) << r.text;
  }
}

// A missing or mistyped field makes the whole message unreadable, with no default put in its
// place. Even "draw":1 beside a valid "win" is refused rather than taken as a loss.
TEST(RoomMessageTest, RefusesWhatIsMalformedAsAWhole) {
  for (const char* bad : {"", "not json", "[1]", R"({"op":7})", R"({"op":"explode"})", R"({"op":"rooms"})",
                          R"({"op":"rooms","rooms":"Red"})", R"({"op":"ask"})", R"({"op":"roster","names":3})",
                          R"({"op":"start","role":"king"})", R"({"op":"result"})", R"({"op":"result","win":"yes"})",
                          R"({"op":"result","win":false,"draw":1})"})
    EXPECT_FALSE(RoomMessage::Read(bad)) << bad;
}

// Refusal returns an empty string for an acceptable address and a reason otherwise. The host is
// compared as a whole, so a longer name that merely begins with the loopback address is refused,
// as are a user part and a port above 65535.
TEST(RoomAddressTest, PlainWebSocketOnlyOnThisMachine) {
  EXPECT_EQ(RoomAddress::Refusal("ws://127.0.0.1:8090/"), "");
  EXPECT_EQ(RoomAddress::Refusal("ws://localhost:8090"), "");
  EXPECT_EQ(RoomAddress::Refusal("wss://rooms.example.org/race"), "");
  EXPECT_NE(RoomAddress::Refusal("ws://rooms.example.org/"), "");
  EXPECT_NE(RoomAddress::Refusal("ws://127.0.0.1.example.org/"), "");
  EXPECT_NE(RoomAddress::Refusal("http://127.0.0.1:8090/"), "");
  EXPECT_NE(RoomAddress::Refusal("ws://127.0.0.1:99999/"), "");
  EXPECT_NE(RoomAddress::Refusal("ws://user@127.0.0.1/"), "");
  EXPECT_NE(RoomAddress::Refusal(""), "");
  RoomAddress a;
  ASSERT_TRUE(RoomAddress::Parse("wss://rooms.example.org/race", a));
  EXPECT_TRUE(a.tls);
  // No port was given, so the default for a TLS address is filled in.
  EXPECT_EQ(a.port, "443");
  EXPECT_EQ(a.path, "/race");
}

}  // namespace
