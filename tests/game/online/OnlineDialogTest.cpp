// The online dialog from the menu, tapped as a player would: the ranking tab
// against the real tramble-services, the race tab without a room service,
// and a race made through the dialogs against the real room service with a
// second player on its own link in this process.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServiceProcess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/picture/Picture.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Ui.h"
#include "game/online/RankingBoard.h"
#include "game/race/NetworkMagnager.h"
#include "game/race/RoomLink.h"
#include "game/state/Modules.h"
#include "services/room/RoomServer.h"
#include "tests/game/flow/MenuGame.h"

namespace {

using nlohmann::json;

// Frames of 1/60 s with real time for the services between them.
// Up to `maxFrames` frames, and at least as long in real time as they stand
// for: on a loaded machine the room service's replies take real time, however
// fast the frames go.
bool Wait(const std::function<bool()>& done, int maxFrames = 900) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxFrames * 1000 / 60);
  for (int i = 0; (i < maxFrames || std::chrono::steady_clock::now() < until) && !done(); ++i) {
    engine::Loop::runFrame(1.f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

engine::GameObject* ShownButton(const char* name) {
  for (const auto& o : engine::World::current().objects())
    if (!o->isTemplate() && !o->isPendingDestroy() && o->name() == name && o->activeInHierarchy() &&
        o->getComponent<engine::Button>())
      return o.get();
  return nullptr;
}

std::string Text(engine::GameObject* o, const char* child) {
  if (!o) return "<none>";
  engine::Transform* t = o->transform().find(child);
  auto* text = t ? t->gameObject().getComponent<engine::Text>() : nullptr;
  return text ? text->text : "<no text>";
}

// The rows of the built ranking list, top to bottom.
std::vector<engine::GameObject*> RankingRows() {
  std::vector<engine::GameObject*> rows;
  engine::GameObject* list = MenuGame::ShownIn("networkBox", "Panel/panelRanking/Frame/contentFullB");
  if (!list) return rows;
  for (const auto& o : engine::World::current().objects())
    if (!o->isTemplate() && !o->isPendingDestroy() && o->activeInHierarchy() && o->name().rfind("Item", 0) == 0 &&
        o->transform().parent() && o->transform().parent()->gameObject().name() == "Content")
      rows.push_back(o.get());
  std::sort(rows.begin(), rows.end(),
            [](auto* a, auto* b) { return std::stoi(Text(a, "Index")) < std::stoi(Text(b, "Index")); });
  return rows;
}

class OnlineDialog : public MenuGame {
 protected:
  void OpenOnline() {
    Tap(ShownIn("Online", "Button"));
    ASSERT_TRUE(Wait([] { return Shown("networkBox") != nullptr; }, 60));
  }
  void Type(const char* input, const std::string& text) {
    engine::GameObject* o = ShownIn("networkBox", (std::string("Panel/panelNetwork/") + input).c_str());
    ASSERT_NE(o, nullptr) << input;
    o->getComponent<engine::TextInput>()->setText(text);
  }
};

TEST_F(OnlineDialog, TheRankingTabShowsTheServicesRowsInOrderWithTheOwnRowMarked) {
  ServiceProcess service;
  ASSERT_TRUE(service.ok());
  Launch();
  service.pointGameAtIt();
  Modules::fbName = "Mira";
  Modules::totalScore = 4200;
  // Two other players, one above and one below the player.
  auto post = [&](const std::string& id, const std::string& name, int score) {
    engine::platform::WebForm form;
    form.add("table", "useTramble").add("idUser", id).add("name", name).add("avatar", "Null");
    form.add("score", std::to_string(score)).add("country", "Null").add("win", "0").add("lose", "0").add("fail", "0");
    auto request = engine::platform::Platform::current().web().post(service.link("linkPost"), form);
    ASSERT_TRUE(Wait([&] { return request.isDone(); }));
    ASSERT_EQ(request.text(), "Done");
  };
  post("rival-a", "Otto", 9000);
  post("rival-b", "Lena", 1200);

  OpenOnline();
  ASSERT_TRUE(Wait([] { return RankingRows().size() == 3; }))
      << "the post, then the list of three; rows seen: " << RankingRows().size() << " board "
      << (Shown("networkBox") && Shown("networkBox")->getComponent<RankingBoard>()
              ? Shown("networkBox")->getComponent<RankingBoard>()->rows.size()
              : 99);
  const auto rows = RankingRows();
  const std::vector<std::pair<std::string, std::string>> expected{{"Otto", "9000"}, {"Mira", "4200"}, {"Lena", "1200"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(Text(rows[i], "Index"), std::to_string(i + 1));
    EXPECT_EQ(Text(rows[i], "Name"), expected[i].first);
    EXPECT_EQ(Text(rows[i], "Score"), expected[i].second);
    EXPECT_EQ(rows[i]->transform().find("Own")->gameObject().activeSelf(), i == 1) << "row " << i;
  }
  const auto colour = [](engine::GameObject* o) { return o->getComponent<engine::Graphic>()->color; };
  EXPECT_EQ(colour(rows[0]).r, 1.f);
  EXPECT_EQ(colour(rows[2]).r, 1.f) << "an even line keeps the plain row";
  EXPECT_NE(colour(rows[1]).b, 1.f) << "the own row stands out";
  EXPECT_EQ(Shown("loadingText"), nullptr) << "the loading text goes once rows are in";
}

TEST_F(OnlineDialog, WithoutServicesBothTabsSayTheyCannotAndTheMenuStaysAsItWas) {
  Launch();
  ASSERT_TRUE(Modules::linkRoom.empty());
  const int coins = Modules::totalCoin;
  OpenOnline();
  ASSERT_TRUE(
      Wait([] { return Text(Shown("panelRanking"), "Frame/textStatusRanking") == "Cannot load the ranking"; }, 120));
  Tap(ShownButton("ButtonNetwork"));
  ASSERT_TRUE(Wait(
      [] {
        return Text(Shown("panelNetwork"), "Frame/contentFullA/textStatusRace") == "Cannot connect to the race service";
      },
      60));
  EXPECT_EQ(ShownIn("networkBox", "Panel/panelNetwork/Frame/contentFullA/contentListRoom/ButtonRoom(Clone)"), nullptr);
  Type("inputNamePlay", "Mira");
  Type("inputNameRoom", "Red Line");
  Tap(ShownButton("ButtonCreateRoom"));
  Frames(5);
  EXPECT_EQ(Shown("roomBox"), nullptr) << "no room dialog without a service";
  EXPECT_EQ(Text(Shown("quickMessageBox"), "textContentMessage"), "Cannot connect to the race service");
  Tap(ShownIn("networkBox", "Panel/ButtonClose"));
  ASSERT_TRUE(Wait([] { return Shown("networkBox") == nullptr; }, 60));
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_EQ(Modules::totalCoin, coins);
  EXPECT_EQ(Modules::startViewOnline, false);
}

TEST_F(OnlineDialog, ANameOfSpacesIsRefusedAndTheHintTurnsRedForASecond) {
  Launch();
  OpenOnline();
  Tap(ShownButton("ButtonNetwork"));
  const std::string before = Modules::namePlayOnline;
  Type("inputNamePlay", "   ");
  engine::GameObject* input = ShownIn("networkBox", "Panel/panelNetwork/inputNamePlay");
  auto* hint = input->getComponent<engine::TextInput>()->placeholder.get();
  const engine::Color original = hint->color;
  Tap(ShownButton("ButtonJoinRandom"));
  EXPECT_GT(hint->color.r, hint->color.b) << "red";
  EXPECT_EQ(Modules::namePlayOnline, before) << "nothing stored";
  EXPECT_EQ(Shown("findOpponentsBox"), nullptr);
  Frames(70);
  EXPECT_EQ(hint->color.b, original.b) << "back after a second";
  Type("inputNamePlay", "  Mira  ");
  Tap(ShownButton("ButtonJoinRandom"));
  EXPECT_EQ(Modules::namePlayOnline, "Mira");
}

// The other player: a bare link to the same room service, as a second
// device's race manager would speak to it.
class Peer {
 public:
  explicit Peer(const std::string& url) {
    std::string refusal;
    EXPECT_TRUE(link_.Connect(url, refusal)) << refusal;
  }
  void Send(const json& message) { pending_.push_back(message.dump()); }
  void SendFrame(const std::vector<std::uint8_t>& jpeg) {
    std::string bytes(1, 'F');
    bytes.append(jpeg.begin(), jpeg.end());
    link_.SendBinary(bytes);
  }
  // Takes what has come and sends what waits once the link is open.
  void Pump() {
    for (auto& e : link_.Poll()) {
      if (e.kind == RoomLink::Event::Kind::Open) open_ = true;
      if (e.kind == RoomLink::Event::Kind::Text) {
        json m = json::parse(e.data, nullptr, false);
        if (m.is_object()) received.push_back(std::move(m));
      }
      if (e.kind == RoomLink::Event::Kind::Binary) ++frames;
    }
    if (!open_) return;
    for (const auto& m : pending_) link_.SendText(m);
    pending_.clear();
  }
  bool Got(const std::string& op) const {
    for (const auto& m : received)
      if (m.value("op", "") == op) return true;
    return false;
  }
  std::vector<json> received;
  int frames = 0;

 private:
  RoomLink link_;
  bool open_ = false;
  std::vector<std::string> pending_;
};

class RaceDialogs : public OnlineDialog {
 protected:
  void SetUp() override {
    OnlineDialog::SetUp();
    services::RoomOptions options;
    options.port = 0;
    options.raceSeconds = 60;
    server_ = std::make_unique<services::RoomServer>(options);
    ASSERT_TRUE(server_->Open());
    thread_ = std::thread([this] { server_->Run(); });
    url_ = "ws://127.0.0.1:" + std::to_string(server_->Port()) + "/";
  }
  void TearDown() override {
    peer_.reset();
    server_->Stop();
    thread_.join();
    OnlineDialog::TearDown();
  }
  bool WaitWithPeer(const std::function<bool()>& done, int maxFrames = 900) {
    return Wait(
        [&] {
          peer_->Pump();
          return done();
        },
        maxFrames);
  }
  std::unique_ptr<services::RoomServer> server_;
  std::thread thread_;
  std::string url_;
  std::unique_ptr<Peer> peer_;
};

TEST_F(RaceDialogs, TwoPlayersMeetInARoomMadeInTheDialogAndTheRaceStartsWithTheLiveView) {
  Launch();
  Modules::linkRoom = url_;
  // Headless, nothing is drawn to read back: the live view sends a plain frame.
  NetworkMagnager::Current()->captureFrame = [] {
    return engine::Picture(NetworkMagnager::widthImage, NetworkMagnager::heighImage).encodeJpeg();
  };
  OpenOnline();
  Tap(ShownButton("ButtonNetwork"));
  Type("inputNamePlay", "Mira");
  Type("inputNameRoom", "Red Line");
  Tap(ShownButton("ButtonCreateRoom"));
  ASSERT_TRUE(Wait([] { return Shown("roomBox") != nullptr && NetworkMagnager::Current()->isServer; }));
  EXPECT_EQ(Text(Shown("roomBox"), "Panel/CardEnemy/Name"), "Waiting for an opponent...");

  // The second player sees the room in his list and joins it by name.
  peer_ = std::make_unique<Peer>(url_);
  peer_->Send({{"op", "hello"}, {"name", "Otto;Bad"}});
  peer_->Send({{"op", "list"}});
  ASSERT_TRUE(WaitWithPeer([&] { return peer_->Got("rooms"); }));
  bool listed = false;
  for (const auto& m : peer_->received)
    if (m.value("op", "") == "rooms")
      for (const auto& r : m["rooms"]) listed |= r == "Red Line";
  ASSERT_TRUE(listed);
  peer_->Send({{"op", "join"}, {"room", "Red Line"}});
  ASSERT_TRUE(WaitWithPeer([] { return Modules::listNamePlayer.size() == 2; }));
  EXPECT_EQ(Modules::listNamePlayer[0], "Mira");
  EXPECT_EQ(Modules::listNamePlayer[1].find(';'), std::string::npos) << "a ';' never reaches the roster";
  ASSERT_TRUE(WaitWithPeer([] { return Text(Shown("roomBox"), "Panel/CardEnemy/Name").rfind("Otto", 0) == 0; }, 60));

  // START (before the count ends) starts both sides; the run takes the screen.
  Tap(ShownIn("roomBox", "Panel/ButtonStart"));
  ASSERT_TRUE(WaitWithPeer([] { return NetworkMagnager::Current()->raceRunning(); }));
  EXPECT_TRUE(peer_->Got("start"));
  EXPECT_TRUE(Modules::startViewOnline);
  ASSERT_TRUE(WaitWithPeer([] { return Modules::statusGame == StatusGame::play; }, 600)) << int(Modules::statusGame);
  EXPECT_EQ(Shown("networkBox"), nullptr);
  EXPECT_EQ(Shown("roomBox"), nullptr);
  ASSERT_TRUE(WaitWithPeer([] { return Shown("panelViewEnemy") != nullptr; }, 300))
      << "the opponent view, not the rival panel; state " << int(Modules::statusGame) << " running "
      << NetworkMagnager::Current()->raceRunning();
  EXPECT_EQ(Shown("panelHighScoreNow"), nullptr);

  // A frame from the opponent shows in the view; ours reach him.
  peer_->SendFrame(engine::Picture(NetworkMagnager::widthImage, NetworkMagnager::heighImage).encodeJpeg());
  ASSERT_TRUE(WaitWithPeer([] { return ShownIn("panelViewEnemy", "ImageCheck") != nullptr; }, 300));
  ASSERT_TRUE(WaitWithPeer([&] { return peer_->frames > 0; }, 300));

  // The test road ends the hero's run at its first barrier: his crash is the
  // race's end, a loss here and a win on the other side; OKAY banks the run.
  const int coinsBefore = Modules::totalCoin;
  ASSERT_TRUE(WaitWithPeer([] { return Shown("resultOnlineBox") != nullptr; }, 900));
  EXPECT_EQ(Modules::loseNow, 1);
  EXPECT_EQ(Modules::winNow, 0);
  EXPECT_EQ(Modules::totalWin, 0);
  EXPECT_EQ(Text(Shown("panelTextEffectWinLose"), "Headline"), "YOU LOSE");
  EXPECT_EQ(Shown("Bonus"), nullptr) << "a loss shows no bonus";
  EXPECT_FALSE(Modules::startViewOnline);
  EXPECT_TRUE(WaitWithPeer(
      [&] {
        for (const auto& m : peer_->received)
          if (m.value("op", "") == "result" && m.value("win", false)) return true;
        return false;
      },
      120))
      << "the other side won";
  const int runCoins = Modules::coinPlayer;
  // Nothing was pressed since the dialog came up: lay the screen out as a drawn frame would.
  engine::Ui::raycast({0, 0});
  Tap(ShownIn("resultOnlineBox", "Panel/ButtonOkay"));
  ASSERT_TRUE(Wait([] { return Modules::statusGame == StatusGame::menu && Shown("containUIMenu") != nullptr; }, 300));

  EXPECT_EQ(Modules::totalCoin, coinsBefore + runCoins);
  EXPECT_EQ(Shown("resultOnlineBox"), nullptr);
  EXPECT_EQ(Shown("panelTextEffectWinLose"), nullptr);
}

}  // namespace
