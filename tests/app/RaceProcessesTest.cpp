// The race as two players run it: the room service and two headless games,
// each its own process on loopback, found by the printed address, waited on
// by their output and killed if a check fails. Afterwards each game is
// started again on its data folder to see what it saved.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProgram.h"
#include "RacePeer.h"
#include "engine/picture/Picture.h"

namespace {

// Boots under a sanitizer on a busy machine take a while; a race is seconds.
constexpr double kBoot = 120;
constexpr double kRace = 180;

struct RaceReport {
  std::string outcome, room;
  int frames = -1, runCoins = -1, bonus = -1;
  long long before = -1, after = -1;
  int won = -1, lost = -1, failed = -1;
};

RaceReport Read(const ChildProgram& game) {
  RaceReport r;
  r.outcome = game.Line("race outcome:");
  r.room = game.Line("race room:");
  std::sscanf(game.Line("race frames:").c_str(), "%d", &r.frames);
  std::sscanf(game.Line("race coins:").c_str(), "%d from the run + %d bonus; banked %lld before, %lld after",
              &r.runCoins, &r.bonus, &r.before, &r.after);
  std::sscanf(game.Line("race counts:").c_str(), "%d won, %d lost, %d failed", &r.won, &r.lost, &r.failed);
  return r;
}

class RaceProcessesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tramble-race-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    folder_ = pattern;
    // The user's own settings stay out of it.
    setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  void StartRooms(std::vector<std::string> extra = {}) {
    std::vector<std::string> argv = {TRAMBLE_ROOMS_BIN, "--port", "0"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    rooms_ = std::make_unique<ChildProgram>(argv);
    ASSERT_TRUE(rooms_->WaitFor("linkRoom=ws://127.0.0.1:", 30)) << rooms_->output();
    ASSERT_TRUE(rooms_->WaitFor("/\n", 5)) << rooms_->output();
    link_ = rooms_->Line("linkRoom=");
    link_ = "ws://127.0.0.1:" + link_.substr(link_.find("127.0.0.1:") + 10);
    port_ = std::atoi(link_.substr(std::string("ws://127.0.0.1:").size()).c_str());
  }

  std::unique_ptr<ChildProgram> Game(const std::string& name, const std::string& seed, bool autoplay) {
    std::vector<std::string> argv = {TRAMBLE_BIN,  "--headless", "--seed", seed,   "--set",       "linkRoom=" + link_,
                                     "--data-dir", Data(name),   "--race", "Duel", "--race-name", name};
    if (autoplay) argv.push_back("--autoplay");
    return std::make_unique<ChildProgram>(argv);
  }

  // What the game's store holds now: a short start on the same folder.
  std::unique_ptr<ChildProgram> Relaunch(const std::string& name) {
    return std::make_unique<ChildProgram>(
        std::vector<std::string>{TRAMBLE_BIN, "--headless", "--quiet", "--seconds", "6", "--data-dir", Data(name)});
  }
  static void ExpectSaved(ChildProgram& again, const RaceReport& race, int wins) {
    ASSERT_TRUE(again.WaitExit(kBoot)) << again.output();
    EXPECT_NE(again.Line("coins:").find(" " + std::to_string(race.after) + " banked"), std::string::npos)
        << again.Line("coins:");
    EXPECT_EQ(again.Line("race wins:").rfind(std::to_string(wins) + " counted", 0), 0u) << again.Line("race wins:");
  }

  std::string Data(const std::string& name) const { return folder_ + "/" + name; }

  std::string folder_, link_;
  int port_ = 0;
  std::unique_ptr<ChildProgram> rooms_;
};

TEST_F(RaceProcessesTest, TwoGamesMeetRaceSeeEachOtherAndOneWins) {
  StartRooms();
  auto ann = Game("Ann", "1", true);
  auto bob = Game("Bob", "2", false);  // no one steers him: he crashes first
  ASSERT_TRUE(ann->WaitExit(kBoot + kRace)) << ann->output();
  ASSERT_TRUE(bob->WaitExit(kBoot + kRace)) << bob->output();
  RaceReport a = Read(*ann), b = Read(*bob);
  EXPECT_EQ(a.outcome, "win") << ann->output();
  EXPECT_EQ(b.outcome, "lose") << bob->output();
  // Whoever comes first hosts; the roster lists the host first.
  const bool annHosts = a.room.find("as the host") != std::string::npos;
  const std::string roster = annHosts ? "roster Ann;Bob" : "roster Bob;Ann";
  EXPECT_EQ(a.room, std::string("Duel as the ") + (annHosts ? "host; " : "guest; ") + roster);
  EXPECT_EQ(b.room, std::string("Duel as the ") + (annHosts ? "guest; " : "host; ") + roster);
  for (const RaceReport* r : {&a, &b}) {
    EXPECT_GT(r->frames, 0) << "the live view reached the other side";
    EXPECT_EQ(r->before, 0);
    EXPECT_EQ(r->after, r->before + r->runCoins + r->bonus) << "the run banked once";
  }
  EXPECT_EQ(a.won * 100 + a.lost * 10 + a.failed, 100);
  EXPECT_EQ(b.won * 100 + b.lost * 10 + b.failed, 10);
  auto annAgain = Relaunch("Ann");
  auto bobAgain = Relaunch("Bob");
  ExpectSaved(*annAgain, a, 1);
  ExpectSaved(*bobAgain, b, 0);
}

TEST_F(RaceProcessesTest, TheServiceGoingAwayEndsBothRacesAndEachRunIsBankedOnce) {
  StartRooms();
  auto ann = Game("Ann", "1", true);
  auto bob = Game("Bob", "2", true);
  ASSERT_TRUE(ann->WaitFor("race: started", kBoot)) << ann->output();
  ASSERT_TRUE(bob->WaitFor("race: started", kBoot)) << bob->output();
  rooms_->Signal(SIGKILL);
  ASSERT_TRUE(ann->WaitExit(kRace)) << ann->output();
  ASSERT_TRUE(bob->WaitExit(kRace)) << bob->output();
  for (ChildProgram* game : {ann.get(), bob.get()}) {
    RaceReport r = Read(*game);
    EXPECT_EQ(r.outcome, "none (ended without a result: lost)") << game->output();
    EXPECT_EQ(r.won * 100 + r.lost * 10 + r.failed, 1);
    EXPECT_EQ(r.after, r.before + r.runCoins) << game->output();
  }
  auto annAgain = Relaunch("Ann");
  ExpectSaved(*annAgain, Read(*ann), 0);
}

// The host here is no game but a bare client: its name carries the roster's
// separator and a control character, it sends frames too large for the game,
// of the wrong size and of no picture at all among three good ones, and at
// last one too large for the service itself, which drops it from the race.
TEST_F(RaceProcessesTest, AHostilePeerCannotSplitTheRosterOrPassBadFrames) {
  // The service relays more than the game takes, so the game's own cap is what holds.
  StartRooms({"--max-frame", "65536"});
  RacePeer eve(port_);
  ASSERT_TRUE(eve.connected());
  eve.SendText({{"op", "hello"}, {"name", "Eve;Mallory\x01"}});
  eve.SendText({{"op", "create"}, {"room", "Duel"}});
  ASSERT_FALSE(eve.WaitFor("created", 10).is_null());
  auto bob = Game("Bob", "2", false);
  nlohmann::json roster;
  while ((roster = eve.WaitFor("roster", kBoot)).is_object() && roster["names"] != "EveMallory;Bob") {
  }
  ASSERT_TRUE(roster.is_object()) << bob->output();
  eve.SendText({{"op", "start"}});
  ASSERT_FALSE(eve.WaitFor("start", 10).is_null());
  const auto good = engine::Picture(60, 80).encodeJpeg();
  const auto wide = engine::Picture(61, 80).encodeJpeg();
  eve.SendBinary('F', std::string(20000, 'x'));
  eve.SendBinary('F', std::string(wide.begin(), wide.end()));
  eve.SendBinary('F', "not a picture");
  for (int i = 0; i < 3; ++i) eve.SendBinary('F', std::string(good.begin(), good.end()));
  eve.SendBinary('F', std::string(200000, 'x'));
  EXPECT_TRUE(eve.ClosedWithin(10)) << "over the service's cap the sender is cut off";
  ASSERT_TRUE(bob->WaitExit(kRace)) << bob->output();
  RaceReport r = Read(*bob);
  EXPECT_EQ(r.outcome, "win") << bob->output();
  EXPECT_EQ(r.room, "Duel as the guest; roster EveMallory;Bob");
  EXPECT_EQ(r.frames, 3);
  EXPECT_EQ(r.won * 100 + r.lost * 10 + r.failed, 100);
}

}  // namespace
