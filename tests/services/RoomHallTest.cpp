/*
 * Drives a RoomHall directly with JSON messages, binary frames and explicit times, without sockets
 * or a clock. Two Recorder peers keep what the hall sends them, and the tests look replies up by
 * their "op". The fixture connects and greets both players; Race then takes them through creating,
 * joining and starting, in that order.
 */
#include "services/room/RoomHall.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/room/RoomPeer.h"
#include "tests/services/LogCapture.h"

namespace {

using nlohmann::json;

struct Recorder : services::RoomPeer {
  std::vector<json> texts;
  std::vector<std::string> binaries;
  // Parsing throws on malformed JSON, so a broken message from the hall fails the test at once.
  void SendText(const std::string& t) override { texts.push_back(json::parse(t)); }
  void SendBinary(const std::string& b) override { binaries.push_back(b); }
  void Close() override {}
  // Searches from the newest message back. If none matches, the null result still accepts a key
  // lookup and yields null, so a comparison fails instead of crashing.
  json Last(const std::string& op) const {
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
      if ((*it)["op"] == op) return *it;
    return nullptr;
  }
  int Count(const std::string& op) const {
    int n = 0;
    // The comparison is a bool and adds 1 for each match.
    for (const auto& t : texts) n += t["op"] == op;
    return n;
  }
};

class RoomHallTest : public ::testing::Test {
 protected:
  RoomHallTest() : hall(Options()) {
    hall.Connect(1, &ann);
    hall.Connect(2, &bob);
    hall.Text(1, R"({"op":"hello","name":"Ann"})", 0);
    // The semicolon and the control character are stripped, leaving "Bob"; a semicolon would
    // otherwise split the roster, which joins names with it.
    hall.Text(2, R"({"op":"hello","name":"B;ob\u0001"})", 0);
  }
  // Static because the constructor calls it while initialising hall.
  static services::RoomOptions Options() {
    services::RoomOptions o;
    o.raceSeconds = 60;
    o.maxFrame = 100;
    return o;
  }
  // The race starts at time 10, so with 60 seconds to run it times out at 70.
  void Race() {
    hall.Text(1, R"({"op":"create","room":"Lobby"})", 0);
    hall.Text(2, R"({"op":"joinRandom"})", 0);
    hall.Text(1, R"({"op":"start"})", 10);
  }
  // The hall is given pointers to the recorders, so they are declared first and destroyed last.
  Recorder ann, bob;
  services::RoomHall hall;
};

TEST_F(RoomHallTest, AJoinedRoomSendsTheCleanRosterToBoth) {
  hall.Text(1, R"({"op":"create","room":"Lobby"})", 0);
  hall.Text(2, R"({"op":"list"})", 0);
  EXPECT_EQ(bob.Last("rooms")["rooms"], json::array({"Lobby"}));
  hall.Text(2, R"({"op":"join","room":"Lobby"})", 0);
  EXPECT_EQ(ann.Last("roster")["names"], "Ann;Bob");
  EXPECT_EQ(bob.Last("roster")["names"], "Ann;Bob");
  EXPECT_EQ(ann.Last("ask")["name"], "Bob");
  hall.Text(2, R"({"op":"list"})", 0);
  // The room is full with two players and is no longer offered.
  EXPECT_EQ(bob.Last("rooms")["rooms"], json::array());
}

TEST_F(RoomHallTest, OnlyTheHostStartsAndBothStartTogether) {
  hall.Text(1, R"({"op":"create","room":"Lobby"})", 0);
  hall.Text(2, R"({"op":"join","room":"Lobby"})", 0);
  hall.Text(2, R"({"op":"start"})", 0);
  // Bob joined as a guest, so his start is ignored.
  EXPECT_EQ(bob.Count("start"), 0);
  hall.Text(1, R"({"op":"start"})", 0);
  EXPECT_EQ(ann.Last("start")["role"], "server");
  EXPECT_EQ(bob.Last("start")["role"], "client");
}

TEST_F(RoomHallTest, TheCrashLosesAndIsDecidedOnce) {
  Race();
  // Bob's crash at 11 settles the race. Ann's crash and Bob's disconnect come later and must not
  // produce a second result.
  hall.Text(2, R"({"op":"crash"})", 11);
  hall.Text(1, R"({"op":"crash"})", 12);
  hall.Disconnect(2, 13);
  EXPECT_EQ(ann.Count("result"), 1);
  EXPECT_EQ(bob.Count("result"), 1);
  EXPECT_EQ(ann.Last("result")["win"], true);
  EXPECT_EQ(bob.Last("result")["win"], false);
  EXPECT_EQ(hall.RoomCount(), 0u);
}

TEST_F(RoomHallTest, LeavingMidRaceLosesAndTheTimeDecidesOnScore) {
  Race();
  hall.Disconnect(1, 20);
  EXPECT_EQ(bob.Last("result")["win"], true);

  // A separate hall, because the fixture's race has just been decided by Ann's leaving.
  services::RoomHall timed(Options());
  Recorder a, b;
  timed.Connect(1, &a);
  timed.Connect(2, &b);
  timed.Text(1, R"({"op":"create","room":"R"})", 0);
  timed.Text(2, R"({"op":"join","room":"R"})", 0);
  timed.Text(1, R"({"op":"start"})", 0);
  timed.Text(1, R"({"op":"score","value":300})", 1);
  timed.Text(2, R"({"op":"score","value":900})", 1);
  // Started at 0 with 60 seconds: 59 is still running, 60 is decided, and 900 beats 300.
  timed.Tick(59);
  EXPECT_EQ(a.Count("result"), 0);
  timed.Tick(60);
  EXPECT_EQ(a.Last("result")["win"], false);
  EXPECT_EQ(b.Last("result")["win"], true);
}

TEST_F(RoomHallTest, LevelScoresAtTheTimeOutAreADrawForBoth) {
  Race();
  hall.Text(1, R"({"op":"score","value":500})", 11);
  hall.Text(2, R"({"op":"score","value":500})", 11);
  hall.Tick(70);
  for (const Recorder* r : {&ann, &bob}) {
    ASSERT_EQ(r->Count("result"), 1);
    EXPECT_EQ(r->Last("result")["draw"], true);
    EXPECT_EQ(r->Last("result")["win"], false);
  }
  EXPECT_EQ(hall.RoomCount(), 0u);
  // Late events after the draw must add nothing: the total stays at two, one result for each
  // player.
  hall.Text(2, R"({"op":"crash"})", 71);
  hall.Tick(200);
  EXPECT_EQ(ann.Count("result") + bob.Count("result"), 2);
}

TEST_F(RoomHallTest, FramesAreRelayedOnlyInARaceAndWithinTheCap) {
  hall.Text(1, R"({"op":"create","room":"Lobby"})", 0);
  hall.Text(2, R"({"op":"join","room":"Lobby"})", 0);
  // An "F" frame is held back before the race, while the "A" frame below passes already in the
  // room.
  hall.Binary(1, "F" + std::string(50, 'x'));
  EXPECT_TRUE(bob.binaries.empty());
  hall.Binary(1, "A" + std::string(50, 'x'));
  EXPECT_EQ(bob.binaries.size(), 1u);
  hall.Text(1, R"({"op":"start"})", 0);
  services::LogCapture log;
  // The cap of 100 does not count the leading letter: 1 + 100 bytes pass, 1 + 101 are refused.
  hall.Binary(1, "F" + std::string(100, 'x'));
  hall.Binary(1, "F" + std::string(101, 'x'));
  hall.Binary(1, "Z" + std::string(10, 'x'));
  EXPECT_EQ(bob.binaries.size(), 2u);
  // The oversized frame and the unknown "Z" account for both errors, so the early "F" frame was
  // dropped without one.
  EXPECT_EQ(ann.Count("error"), 2);
}

TEST_F(RoomHallTest, BadMessagesAreAnsweredNotFollowed) {
  services::LogCapture log;
  for (const char* bad : {"not json", "[1,2]", R"({"op":7})", R"({"op":"explode"})"}) hall.Text(1, bad, 0);
  EXPECT_EQ(ann.Count("error"), 4);
  // Stripping the semicolons leaves an empty name, which is why creation fails.
  hall.Text(1, R"({"op":"create","room":";;"})", 0);
  EXPECT_EQ(ann.Last("joinFailed")["why"], "no room name");
  hall.Text(2, R"({"op":"join","room":"Nowhere"})", 0);
  EXPECT_EQ(bob.Count("joinFailed"), 1);
}

TEST_F(RoomHallTest, TheHostLeavingClosesTheRoom) {
  hall.Text(1, R"({"op":"create","room":"Lobby"})", 0);
  hall.Text(2, R"({"op":"join","room":"Lobby"})", 0);
  hall.Text(1, R"({"op":"leave"})", 0);
  EXPECT_EQ(bob.Count("roomClosed"), 1);
  EXPECT_EQ(hall.RoomCount(), 0u);
  // Bob can reuse the name at once, so closing the room freed both him and the name.
  hall.Text(2, R"({"op":"create","room":"Lobby"})", 0);
  EXPECT_EQ(hall.RoomCount(), 1u);
}

}  // namespace
