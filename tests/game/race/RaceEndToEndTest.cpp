// Two race managers against the real room service on loopback: they meet in
// one room, start together, see each other's frames and end with one win and
// one loss. Both managers share this process's game state, so the counters
// are checked as the sum of both sides.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Loop.h"
#include "game/race/NetworkMagnager.h"
#include "game/state/Modules.h"
#include "services/room/RoomServer.h"
#include "tests/game/race/RaceFixture.h"

namespace {

class RaceEndToEndTest : public RaceFixture {
 protected:
  void SetUp() override {
    RaceFixture::SetUp();
    services::RoomOptions options;
    options.port = 0;
    options.raceSeconds = raceSeconds_;
    server_ = std::make_unique<services::RoomServer>(options);
    ASSERT_TRUE(server_->Open());
    thread_ = std::thread([this] { server_->Run(); });
    Modules::linkRoom = "ws://127.0.0.1:" + std::to_string(server_->Port()) + "/";
    host_ = Manager("Host");
    guest_ = Manager("Guest");
    auto frame = [] { return engine::Picture(NetworkMagnager::widthImage, NetworkMagnager::heighImage).encodeJpeg(); };
    host_->captureFrame = frame;
    guest_->captureFrame = frame;
  }
  void TearDown() override {
    StopService();
    RaceFixture::TearDown();
  }
  void StopService() {
    if (!server_) return;
    server_->Stop();
    thread_.join();
    server_.reset();
  }
  // Frames of game time with the network given real time to answer.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 900) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine::Loop::runFrame(1.f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  void MeetAndStart() {
    Modules::nameRoomOnline = "Red;Line";
    host_->CreateRoom();
    ASSERT_TRUE(RunUntil([&] { return host_->isServer; }));
    guest_->UpdateRooms();
    ASSERT_TRUE(RunUntil([&] { return !guest_->roomList.empty(); }));
    EXPECT_EQ(guest_->roomList, (std::vector<std::string>{"RedLine"}));
    guest_->ButtonJoinSelect(guest_->roomList[0]);
    ASSERT_TRUE(RunUntil([&] { return host_->raceRunning() && guest_->raceRunning(); }));
    EXPECT_TRUE(Modules::startViewOnline);
  }

  double raceSeconds_ = 60;
  std::unique_ptr<services::RoomServer> server_;
  std::thread thread_;
  NetworkMagnager* host_ = nullptr;
  NetworkMagnager* guest_ = nullptr;
};

TEST_F(RaceEndToEndTest, TwoPlayersRaceAndTheCrashLoses) {
  MeetAndStart();
  ASSERT_TRUE(RunUntil([&] { return host_->framesReceived > 3 && guest_->framesReceived > 3; }));
  Modules::totalCoin = 0;
  Modules::totalWin = 2;  // this win is the third: the first milestone
  guest_->CancelRoom();
  ASSERT_TRUE(RunUntil([&] { return host_->statusRun && guest_->statusRun; }));
  EXPECT_TRUE(host_->mesWin);
  EXPECT_FALSE(guest_->mesWin);
  EXPECT_EQ(Modules::winNow, 1);
  EXPECT_EQ(Modules::loseNow, 1);
  EXPECT_EQ(Modules::totalWin, 3);
  EXPECT_EQ(Modules::totalCoin, 1000);
  // A second crash report after the decision changes nothing.
  guest_->CancelRoom();
  RunUntil([] { return false; }, 30);
  EXPECT_EQ(Modules::winNow + Modules::loseNow, 2);
}

TEST_F(RaceEndToEndTest, TheServiceGoingAwayEndsTheRaceWithoutAResult) {
  MeetAndStart();
  StopService();
  ASSERT_TRUE(RunUntil([&] { return !host_->raceRunning() && !guest_->raceRunning(); }));
  EXPECT_EQ(Modules::winNow + Modules::loseNow, 0);
  EXPECT_EQ(Modules::failNow, 2);
  EXPECT_FALSE(Modules::startViewOnline);
  EXPECT_EQ(host_->statusText, "lost");
}

// Both managers share one score here, so a race that neither crashes ends
// level at the time-out.
class RaceTimeOutTest : public RaceEndToEndTest {
 protected:
  RaceTimeOutTest() { raceSeconds_ = 1; }
};

TEST_F(RaceTimeOutTest, LevelScoresAtTheTimeOutAreADrawForBoth) {
  Modules::totalCoin = 10;
  MeetAndStart();
  ASSERT_TRUE(RunUntil([&] { return host_->statusRun && guest_->statusRun; }));
  EXPECT_TRUE(host_->mesDraw);
  EXPECT_TRUE(guest_->mesDraw);
  EXPECT_FALSE(host_->mesWin || guest_->mesWin);
  EXPECT_EQ(Modules::winNow + Modules::loseNow + Modules::failNow, 0);
  EXPECT_EQ(Modules::totalWin, 0);
  EXPECT_EQ(Modules::totalCoin, 10);
}

}  // namespace
