// The game headless against the real tramble-services (SQLite in a
// temporary folder, a free loopback port) and against broken services:
// a run posts the record and receives its rivals, the rival panel counts
// down and passes them, and a missing or broken service leaves a run that
// plays on offline.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "CannedService.h"
#include "ServiceProcess.h"
#include "TokenSeeker.h"
#include "TrackBot.h"
#include "TrackGame.h"
#include "app/HeadlessDemo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/picture/Picture.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/content/track/OfferTokens.h"
#include "game/content/track/TrackJson.h"
#include "game/content/track/TrackReading.h"
#include "game/hero/HeroController.h"
#include "game/missions/MissionsController.h"
#include "game/missions/OfferController.h"
#include "game/online/RankingBoard.h"
#include "game/online/RecordPost.h"
#include "game/online/ScoreRows.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"

namespace {

using engine::platform::Platform;

// Frames of 1/60 s; the services answer in real time, so each frame also
// gives them a moment, and a wait lasts at least as long in real time as in
// game time however fast the frames run.
template <class Done>
bool RunUntil(Done done, int maxFrames) {
  // The wait ends only when both the frame count and the real-time floor are used up. With
  // maxFrames 600 the floor is 10 s, so frames that take 1 ms go on well past number 600 instead
  // of giving up after 0.6 s.
  const auto start = std::chrono::steady_clock::now();
  const auto floor = std::chrono::duration<double>(maxFrames / 60.0);
  for (int i = 0; !done() && (i < maxFrames || std::chrono::steady_clock::now() - start < floor); ++i) {
    engine::Loop::runFrame(1.f / 60);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  // The condition is asked again because the last frame may have met it. It can therefore run
  // twice in a row without a frame between, so it must not change what it looks at.
  return done();
}

// Unlike RunUntil this has no real-time floor: 60 frames are one second for the game but may pass
// in a few dozen milliseconds. Use it to let game time go by, not to wait for a reply.
void RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine::Loop::runFrame(1.f / 60);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}

// A request sent straight from the test (other players' records, a look at
// the ranking), waited for on this thread.
std::string PostNow(const std::string& url, const engine::platform::WebForm& form) {
  // No frame runs here, so finished requests have to be delivered by hand and the game stands
  // still meanwhile. After 5000 tries, at least 5 s, whatever text the request holds is returned,
  // and the caller's comparison reports the failure.
  auto request = Platform::current().web().post(url, form);
  for (int i = 0; i < 5000 && !request.isDone(); ++i) {
    Platform::current().deliverFinished();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request.text();
}

// Needs a platform installed beforehand, since PostNow sends through the current one. The ASSERT
// leaves this helper alone; the calling test carries on after a failed post.
void PostRival(const ServiceProcess& service, const std::string& id, const std::string& name, int score) {
  engine::platform::WebForm form;
  form.add("table", "useTramble").add("idUser", id).add("name", name).add("avatar", "Null");
  form.add("score", std::to_string(score)).add("country", "Null").add("win", "0").add("lose", "0").add("fail", "0");
  ASSERT_EQ(PostNow(service.link("linkPost"), form), "Done");
}

std::vector<ScoreRow> Ranking(const ServiceProcess& service) {
  engine::platform::WebForm form;
  form.add("table", "useTramble").add("limit", "30");
  return ScoreRows::Parse(PostNow(service.link("linkGetDataMultiplayer"), form));
}

// The panel is looked up anew on each call, so no pointer to it is kept across frames or a scene
// change. It can be null, and the helpers below check for that.
engine::GameObject* RivalPanel() { return Modules::panelHighScoreNow.get(); }

// A missing panel, child or text component gives an empty name, so a comparison fails with a
// readable message instead of a crash.
std::string RivalName() {
  engine::Transform* t = RivalPanel() ? RivalPanel()->transform().find("TextHighScore") : nullptr;
  auto* text = t ? t->gameObject().getComponent<engine::Text>() : nullptr;
  return text ? text->text : std::string();
}

engine::Image* PanelAvatar() {
  engine::Transform* t = RivalPanel() ? RivalPanel()->transform().find("Avatar") : nullptr;
  return t ? t->gameObject().getComponent<engine::Image>() : nullptr;
}

// Asks for the panel's own active flag, not whether its parents are active too.
bool PanelShown() { return RivalPanel() && RivalPanel()->activeSelf(); }

engine::GameObject* ShownObject(const std::string& name) {
  // Templates and objects waiting to be destroyed can carry the same name as the live one, so they
  // are passed over. With several live matches the first in the world's order wins.
  for (const auto& o : engine::World::current().objects())
    if (!o->isTemplate() && !o->isPendingDestroy() && o->name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

// The names on the shown rows of one results-page list, top to bottom.
std::vector<std::string> ShownRowNames(const std::string& list) {
  // An empty result means either that the list is not on screen or that it has no rows; the tab
  // checks below rely on the first meaning.
  std::vector<std::string> names;
  engine::GameObject* panel = ShownObject(list);
  engine::Transform* rows = panel ? panel->transform().find("Rows") : nullptr;
  if (!rows) return names;
  for (engine::Transform* row : rows->children()) {
    // A row marked for destruction can still hang under Rows and would otherwise be listed next to
    // its replacement.
    if (row->gameObject().isPendingDestroy()) continue;
    engine::Transform* name = row->find("Name");
    if (auto* text = name ? name->gameObject().getComponent<engine::Text>() : nullptr) names.push_back(text->text);
  }
  return names;
}

// A press and release on the middle of a shown widget, as a player's tap.
void TapOn(const std::string& name) {
  engine::GameObject* widget = ShownObject(name);
  ASSERT_NE(widget, nullptr) << name;
  const auto corners = widget->getComponent<engine::RectTransform>()->screenCorners();
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (10, 20) and (110, 60)
  // give (60, 40).
  const glm::vec2 at = (corners[0] + corners[2]) * 0.5f;
  engine::Input::pushPointerDown(at.x, at.y);
  // A frame runs between press and release so that the two arrive as separate events; the two
  // frames after the release let the interface act on the tap.
  RunFrames(1);
  engine::Input::pushPointerUp(at.x, at.y);
  RunFrames(2);
}

// Into the main scene with the links set as settings.ini would set them,
// the bot keeping the run alive.
template <class PointAt>
void StartGame(PointAt pointAt, bool bot = true) {
  // The order matters: loading starts first, then pointAt sets the links and other values while
  // the main scene is still to come, so that scene begins with them. The bot joins once play has
  // begun. A failed ASSERT in here ends this helper, not the test that called it.
  TrackGame::StartLoadingOnly(21);
  Modules::gameGuide = "NO";
  pointAt();
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::activeScene() == scenes::MainGame; }, 60 * 30));
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  if (bot) engine::GameObject::create("TrackBot")->addComponent<TrackBot>();
}

// Sets the three score links and leaves the mission and challenge links alone, so a canned service
// counts score traffic without offers mixed in through this helper.
void PointAtCanned(const CannedService& service) {
  Modules::linkPost = service.url("/score/post");
  Modules::linkGetCountry = service.url("/score/country");
  Modules::linkGetDataMultiplayer = service.url("/score/ranking");
}

// TearDown also runs after a failed ASSERT, so a game is not left over for the next test. The
// services are locals of the test body and are gone by then, which means the game briefly outlives
// them.
class OnlineRun : public ::testing::Test {
 protected:
  void TearDown() override { TrackGame::Stop(); }
};

TEST_F(OnlineRun, PostsTheRecordReceivesRivalsAndPassesThem) {
  ServiceProcess service;
  ASSERT_TRUE(service.ok()) << "tramble-services did not print its links";
  Platform::install(std::make_unique<Platform>(""));
  // The three scores lie on both sides of the player's own best: 100000 and 160 are above it and
  // stay as rivals, 40 is below it and is dropped. That is why two are expected further down.
  PostRival(service, "rival-far", "far away", 100000);
  PostRival(service, "rival-near", "Near Nell", 160);
  PostRival(service, "rival-below", "Slow Sam", 40);
  StartGame([&] {
    service.pointGameAtIt();
    // The separator and the line feed would break a row of the list, so they are stripped on the
    // way out and the ranking shows TesterOne.
    Modules::fbName = "Tester;\nOne";
  });

  ASSERT_TRUE(RunUntil([] { return Modules::fbHighScore.size() == 2; }, 60 * 10)) << "the rivals arrive";
  // The list runs from the highest score down, so the nearest rival is the last entry and the
  // panel starts from that end.
  EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"far away", "Near Nell"}));
  bool posted = false;
  for (const ScoreRow& row : Ranking(service)) posted = posted || row.name == "TesterOne";
  EXPECT_TRUE(posted) << "the record is on the ranking under the cleaned name";

  ASSERT_TRUE(RunUntil(PanelShown, 60 * 3)) << "the rival panel shows a second into the run";
  EXPECT_EQ(RivalName(), "NEAR NELL") << "the nearest rival first";
  EXPECT_FLOAT_EQ(Modules::totalScoreNow, 160);
  RunFrames(30);
  // Checked first because the countdown means nothing once the rival is passed.
  ASSERT_LT(Modules::scorePlayer, 160);
  const std::string left = Modules::textHighScore ? Modules::textHighScore->text : "";
  // The expected text is rounded to the nearest whole number: at a score of 37.4 the distance
  // 122.6 reads 123.
  EXPECT_EQ(left, std::to_string(static_cast<long long>(std::llrint(160 - Modules::scorePlayer))))
      << "the panel counts down to the rival";
  // Waits for 161 rather than 160 so that the rival is clearly passed, then two more frames give
  // the panel time to move on to the next one.
  ASSERT_TRUE(RunUntil([] { return Modules::scorePlayer >= 161; }, 60 * 120)) << "the bot runs past the rival";
  RunFrames(2);
  EXPECT_EQ(Modules::fbHighScore.size(), 1u) << "the passed rival is gone";
  EXPECT_EQ(RivalName(), "FAR AWAY");
  EXPECT_FLOAT_EQ(Modules::totalScoreNow, 100000);
}

TEST_F(OnlineRun, TheResultsPageRanksEveryoneWithThePlayersOwnRow) {
  ServiceProcess service;
  ASSERT_TRUE(service.ok());
  Platform::install(std::make_unique<Platform>(""));
  PostRival(service, "rival-a", "Ann", 90000);
  PostRival(service, "rival-b", "Bob", 50000);
  StartGame(
      [&] {
        service.pointGameAtIt();
        Modules::fbName = "Tester";
      },
      false);
  // No one steers: he crashes, and the demo player gives up the buy-keys
  // offer, so the results page shows.
  HeadlessDemo::Install();
  // Being third needs all three rows, so the wait is for the count and not just for the board. The
  // streamed details are put together only on failure, when the board may be missing, hence their
  // own null checks.
  ASSERT_TRUE(RunUntil([] { return RankingBoard::current && RankingBoard::current->rows.size() >= 3; }, 60 * 90))
      << "the ranking arrives on the results page; page shown "
      << (Modules::containAchievement && Modules::containAchievement->activeInHierarchy()) << ", board "
      << static_cast<bool>(RankingBoard::current) << ", rows "
      << (RankingBoard::current ? RankingBoard::current->rows.size() : 0) << ", status "
      << static_cast<int>(Modules::statusGame);
  // This refers into the live board, so it is read before any further frames run; the later checks
  // go through RankingBoard::current again.
  const auto& rows = RankingBoard::current->rows;
  std::vector<int> ranks;
  std::vector<bool> shaded;
  // Stays -1 if no row is marked as the player's, which fails the check for index 2 below.
  int own = -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ranks.push_back(rows[i].rank);
    shaded.push_back(rows[i].shaded);
    if (rows[i].own) own = static_cast<int>(i);
  }
  EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(shaded, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(rows[0].name, "Ann");
  ASSERT_EQ(own, 2) << "the player, with his best of 100, is third";
  EXPECT_EQ(RankingBoard::current->pictures.size(), rows.size()) << "a picture slot per row";

  // On screen: the country tab (a device without a country gets everyone)
  // lists the rows; a tap on the multiplayer tab shows the ranking there.
  ASSERT_TRUE(RunUntil([] { return RankingBoard::current->countryRows.size() >= 3; }, 60 * 10));
  RunFrames(2);
  EXPECT_EQ(ShownRowNames("ListCountry"), (std::vector<std::string>{"Ann", "Bob", "Tester"}));
  EXPECT_TRUE(ShownRowNames("ListMultiplayer").empty()) << "a tab not pressed is hidden";
  // The same three names must move from one list to the other: the first tab goes empty and the
  // second fills, which shows that the tap both hides and shows.
  TapOn("ButtonTopMultiplayer");
  EXPECT_TRUE(ShownRowNames("ListCountry").empty());
  EXPECT_EQ(ShownRowNames("ListMultiplayer"), (std::vector<std::string>{"Ann", "Bob", "Tester"}));
}

TEST_F(OnlineRun, FriendsAsCompetitorsSendNothing) {
  // The links do point at a working service, so a request would be counted; zero requests shows
  // that the game held back and not that it had nowhere to send.
  CannedService canned({"Done"});
  StartGame([&] {
    PointAtCanned(canned);
    // Set before the main scene is entered, so it already holds when the run would otherwise post
    // the record.
    Modules::countryEnemy = 0;
  });
  RunFrames(60 * 3);
  EXPECT_EQ(canned.requests(), 0);
  EXPECT_TRUE(Modules::fbHighScore.empty());
}

// One way for the service to misbehave, with what the game should end up with. The post and the
// list have separate replies because a refused post must not cost the player the list.
struct BrokenCase {
  const char* name;
  const char* post;
  const char* list;
  // Applied to the service's replies; 1500 ms is three times the half second the test sets as
  // maxTime.
  int delayMs;
  // Rows of the list that survive parsing and lie at or above the player's best: 1 for
  // "A;Null;900", 0 for replies that hold no whole row.
  std::size_t rivals;
  int requests;  // posts and list requests, all told
};

class BrokenService : public OnlineRun, public ::testing::WithParamInterface<BrokenCase> {};

// Whatever the service does, the run plays on, the rival panel falls back to
// the player's own best, and a refused post is tried a bounded number of
// times without keeping the list from loading.
TEST_P(BrokenService, TheRunPlaysOnAndThePostIsNotRepeatedForEver) {
  const BrokenCase& c = GetParam();
  // The post path has a reply of its own, and the list text answers the other paths.
  CannedService canned({c.list}, {{"/score/post", {c.post}}}, c.delayMs);
  engine::LogCapture log;
  StartGame([&] {
    PointAtCanned(canned);
    Modules::maxTime = 0.5f;  // the poll gives up long before a slow answer
  });
  // Uses >= so that one request too many does not hang the wait; the exact count is checked after
  // ten more seconds of game time, when a stray retry would have shown up.
  ASSERT_TRUE(RunUntil([&] { return canned.requests() >= c.requests && PanelShown(); }, 60 * 40))
      << "the list is asked for after the post, refused or not; sent " << canned.requests();
  // The result is ignored on purpose, as the next line reports the actual number of rivals if the
  // wait runs out.
  RunUntil([&] { return Modules::fbHighScore.size() == c.rivals; }, 60 * 5);
  EXPECT_EQ(Modules::fbHighScore.size(), c.rivals);
  RunFrames(60 * 10);
  EXPECT_EQ(canned.requests(), c.requests) << "nothing more is sent during the run";
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// A refused post uses up all its tries and the list follows, so maxTries + 1 requests; with 3
// tries that would be 4. The slow service accepts the first post, so 2. "done" counts as a refusal
// because the answer must match "Done" exactly, capitals included.
INSTANTIATE_TEST_SUITE_P(
    Replies, BrokenService,
    ::testing::Values(BrokenCase{"garbage", "<html>500</html>", "<html>\x01\x02;;;</html>", 0, 0,
                                 RecordPost::maxTries + 1},
                      BrokenCase{"null", "null", "null", 0, 0, RecordPost::maxTries + 1},
                      BrokenCase{"refused_post", "Refused: name", "A;Null;900", 0, 1, RecordPost::maxTries + 1},
                      BrokenCase{"lower_case_done", "done", "A;Null;900", 0, 1, RecordPost::maxTries + 1},
                      BrokenCase{"slow", "Done", "Slowpoke;Null;900", 1500, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineRun, ServiceDownPlaysOffline) {
  std::string post, country;
  {
    // The service lives just long enough to hand out its addresses. After the block the links are
    // well formed but nobody listens behind them, as when a server is down.
    CannedService gone({"Done"});
    post = gone.url("/score/post");
    country = gone.url("/score/country");
  }
  // Created before the game starts so that the message about the missing answer is caught whenever
  // it is logged.
  engine::LogCapture log;
  StartGame([&] {
    Modules::linkPost = post;
    Modules::linkGetCountry = country;
  });
  ASSERT_TRUE(RunUntil(PanelShown, 60 * 14)) << "the panel gives up waiting and shows the player's best";
  EXPECT_TRUE(Modules::fbHighScore.empty());
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_TRUE(log.contains("score service: no answer"));
}

std::vector<ItemInformation*> TokensOnTrack(TypeItems type) { return TokenSeeker::TokensOnTrack(type); }

TEST_F(OnlineRun, TheDaysMissionAndChallengeAreTakenAndLaidOnTheTrack) {
  ServiceProcess service;
  ASSERT_TRUE(service.ok());
  StartGame([&] { service.pointGameAtIt(); });
  ASSERT_TRUE(RunUntil([] { return !Modules::dataMissionsUse.empty() && !Modules::dataChallengeUse.empty(); }, 60 * 10))
      << "the first offers of a launch are taken without asking";
  engine::platform::WebForm mission, challenge;
  // The same question the game asked, put again from the test. The replies can be compared because
  // both name the same local day.
  mission.add("table", "MissionsQeld").add("day", OfferController::LocalDay());
  challenge.add("table", "ChallengeQeld").add("day", OfferController::LocalDay());
  EXPECT_EQ(Modules::dataMissionsUse, PostNow(service.link("linkGetMissions"), mission));
  EXPECT_EQ(Modules::dataChallengeUse, PostNow(service.link("linkGetChallenge"), challenge));
  EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), Modules::dataMissionsUse) << "and stored";
  EXPECT_GE(Modules::totalItemMissions, 1);
  // An ASSERT and not an EXPECT, because the first entry is read at the end of the test.
  ASSERT_FALSE(Modules::listTextRequire.empty());

  ASSERT_TRUE(RunUntil([] { return !TokensOnTrack(TypeItems::missions).empty(); }, 60 * 60))
      << "mission tokens come along the track";
  ASSERT_TRUE(RunUntil([] { return !TokensOnTrack(TypeItems::challenge).empty(); }, 60 * 60));
  for (ItemInformation* letter : TokensOnTrack(TypeItems::challenge))
    EXPECT_EQ(letter->valueText, Modules::listTextRequire[0]) << "the next letter of the word";
}

TEST_F(OnlineRun, TheDaysMissionAndChallengeAreDoneInARunAndPaid) {
  // With a single mission and a single challenge in the pool the outcome does not hang on the
  // date, and min equal to max fixes the challenge reward at 2. The expected gains below follow
  // from these numbers.
  ServiceProcess service(R"({
    "missionItems": ["coin", "key", "sneaker", "magnet", "jetpack", "trampoline", "xpoint", "hoverboard",
                     "scoreBooster", "headStart", "mysteryBox", "hoverbike", "balloon"],
    "missions": [{"item": "magnet", "count": 2, "reward": "hoverboards", "amount": 4}],
    "challenges": [{"word": "GO", "reward": "headStarts", "min": 2, "max": 2}]
  })");
  ASSERT_TRUE(service.ok());
  StartGame([&] { service.pointGameAtIt(); });
  // Works beside the TrackBot that StartGame added: one keeps the run alive, the other goes for
  // the tokens.
  engine::GameObject::create("TokenSeeker")->addComponent<TokenSeeker>();
  ASSERT_TRUE(
      RunUntil([] { return !Modules::dataMissionsUse.empty() && !Modules::dataChallengeUse.empty(); }, 60 * 10));
  // Read before the offers are finished, since the checks compare against what the player already
  // had.
  const int boards = Modules::totalSkis, headStarts = Modules::totalHeadStart;
  // A finished offer is emptied, so two empty strings mean that both are done. Four minutes of
  // game time leave room for the tokens to turn up on the track.
  ASSERT_TRUE(RunUntil([] { return Modules::dataMissionsUse.empty() && Modules::dataChallengeUse.empty(); }, 60 * 240))
      << "mission " << Modules::runItemMissions << "/" << Modules::totalItemMissions << ", letters "
      << Modules::listTextColect.size();
  EXPECT_EQ(Modules::totalSkis, boards + 4);
  // Head starts are capped: with one place left under the maximum, a reward of 2 adds just 1.
  EXPECT_EQ(Modules::totalHeadStart, std::min(headStarts + 2, Modules::maxHeadstart));
  EXPECT_EQ(SaveLoadData::LoadData("SaveSkis", true), std::to_string(boards + 4)) << "the reward is in the store";
  // The finished record is remembered here, which is what lets the same offer be turned down later
  // that day, while the stored copy is emptied.
  EXPECT_FALSE(Modules::dataMissionsOld.empty());
  EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");
}

// The service's pool names the mission kinds in the order of the game's
// mission list; a kind the game does not lay on its track could never be
// finished, and one out of order would count the wrong tokens.
TEST(MissionKinds, TheShippedPoolNamesTheGamesKindsInOrder) {
  std::ifstream file(TRAMBLE_SERVICES_OFFERS);
  // Parsing without exceptions turns a missing or malformed file into a discarded value, which
  // contains no key, so the next line fails the test cleanly.
  nlohmann::json pool = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(pool.contains("missionItems"));
  const auto& names = pool["missionItems"];
  ASSERT_EQ(names.size(), static_cast<std::size_t>(OfferTokens::missionKinds));
  for (std::size_t i = 0; i < names.size(); ++i) {
    TypeItems kind{};
    // The parse must succeed before the value is compared: kind starts at zero, and an unknown
    // name in first place would otherwise match index 0.
    ASSERT_TRUE(TrackJson::ParseItem(names[i].get<std::string>(), kind)) << names[i];
    EXPECT_EQ(static_cast<std::size_t>(kind), i) << names[i];
  }
}

struct OfferCase {
  const char* name;
  const char* reply;
  bool newDay;     // the first launch of a new local day
  bool doneToday;  // this very record was finished earlier today
  bool accepted;
};

class DaysOffer : public OnlineRun, public ::testing::WithParamInterface<OfferCase> {};

// What the menu does with the service's mission: a broken or "null" reply
// is the empty dialog, and the record finished today is not offered again
// until the day turns.
TEST_P(DaysOffer, IsTakenOnlyWhenWholeAndNotDoneToday) {
  const OfferCase& c = GetParam();
  // Identical to the whole reply in the table, since an offer counts as done when it is this very
  // record.
  const std::string record = "19800;3;1;10;0;250";
  CannedService canned({c.reply});
  StartGame([&] { Modules::linkGetMissions = canned.url("/offers/missions"); });
  ASSERT_TRUE(MissionsController::current);
  // The launch may already have taken or asked for an offer, so the state is set by hand once the
  // game is running. Setting it earlier would let the launch overwrite it.
  Modules::dataMissionsUse.clear();
  Modules::autoGetMissions = true;
  Modules::newMissions = c.newDay;
  Modules::dataMissionsOld = c.doneToday ? record : "";
  const int sent = canned.requests();
  // A fetch still under way from the launch is let finish before the one under test is started.
  RunUntil([] { return !MissionsController::current->Fetching(); }, 60 * 5);
  MissionsController::current->StartShowMessage(false);
  // Both halves are needed: the count alone rises while the reply is still on its way, and
  // Fetching alone can be false before the request has gone out. It also guarantees that
  // received() has a last entry.
  ASSERT_TRUE(RunUntil([&] { return canned.requests() > sent && !MissionsController::current->Fetching(); }, 60 * 10));
  EXPECT_EQ(Modules::dataMissionsUse, c.accepted ? std::string(c.reply) : "");
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  const auto received = canned.received();
  EXPECT_NE(received.back().find("day=" + OfferController::LocalDay()), std::string::npos)
      << "the offer is asked for by the local date";
}

// done_today and done_yesterday_new_day share reply and record and differ in newDay alone, which
// turns refusal into acceptance. unknown_kind has the right number of fields, but 99 is not a
// mission kind.
INSTANTIATE_TEST_SUITE_P(Replies, DaysOffer,
                         ::testing::Values(OfferCase{"whole", "19800;3;1;10;0;250", false, false, true},
                                           OfferCase{"done_today", "19800;3;1;10;0;250", false, true, false},
                                           OfferCase{"done_yesterday_new_day", "19800;3;1;10;0;250", true, true, true},
                                           OfferCase{"null", "null", false, false, false},
                                           OfferCase{"garbage", "<html>oops</html>", false, false, false},
                                           OfferCase{"unknown_kind", "19800;3;99;10;0;250", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the size and a valid encoding matter to the tests, so the picture is left undrawn.
std::string PngOf(int w, int h) {
  engine::Picture picture(w, h);
  auto bytes = picture.encodePng();
  return std::string(bytes.begin(), bytes.end());
}

struct AvatarCase {
  const char* name;
  std::string body;
  int shownWidth;  // 0: the default picture stays
};

class RivalAvatarPicture : public OnlineRun, public ::testing::WithParamInterface<AvatarCase> {};

TEST_P(RivalAvatarPicture, IsCroppedTo128OrLeavesTheDefault) {
  // Pictures come from a second service because they need their own content type; its address goes
  // into the middle field of the rival's row.
  CannedService pictures({GetParam().body, "image/png"});
  const std::string row = "Pic;" + pictures.url("/pictures/p.png") + ";900";
  CannedService canned({row}, {{"/score/post", {"Done"}}});
  StartGame([&] { PointAtCanned(canned); });
  ASSERT_TRUE(RunUntil(PanelShown, 60 * 5));
  // Ends early once a picture other than the default appears. For a body that should be rejected
  // it runs the full 3 s, which gives a wrong picture the chance to show, so its result is not
  // asserted.
  RunUntil(
      [] {
        return PanelAvatar() && PanelAvatar()->sprite.texture &&
               PanelAvatar()->sprite.texture != (Modules::iconAvatarNull ? Modules::iconAvatarNull->texture : nullptr);
      },
      60 * 3);
  ASSERT_NE(PanelAvatar(), nullptr);
  auto texture = PanelAvatar()->sprite.texture;
  // No texture at all also counts as the default, since nothing from the service was shown.
  const bool isDefault = !texture || (Modules::iconAvatarNull && texture == Modules::iconAvatarNull->texture);
  if (GetParam().shownWidth == 0) {
    EXPECT_TRUE(isDefault);
  } else {
    ASSERT_FALSE(isDefault);
    EXPECT_EQ(texture->width(), GetParam().shownWidth);
    EXPECT_LE(texture->height(), 128);
  }
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// The broken body is the 8-byte PNG signature followed by 6 letters, so it looks like a PNG at
// first and fails in decoding. The length 14 is given explicitly. The oversized body is 3 << 20,
// or 3145728 bytes.
INSTANTIATE_TEST_SUITE_P(Pictures, RivalAvatarPicture,
                         ::testing::Values(AvatarCase{"large_is_cropped", PngOf(300, 200), 128},
                                           AvatarCase{"small_is_kept", PngOf(64, 48), 64},
                                           AvatarCase{"broken", std::string("\x89PNG\r\n\x1a\nbroken", 14), 0},
                                           AvatarCase{"oversized", std::string(3u << 20, 'x'), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
