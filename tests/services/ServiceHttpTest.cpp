/*
 * Drives the service over real HTTP, with each test run once per storage backend. The fixture
 * starts a ServiceHarness on an empty database, the helpers build form fields and send them, and
 * the tests compare status and body to the letter, because the game reads these replies as plain
 * text. Where a reply does not tell enough, the tests look into the store or the app through the
 * harness. Time moves only by the harness clock, which settles ties between scores and the offer
 * of the day.
 */
#include "HttpClient.h"
#include "LogCapture.h"
#include "ServiceHarness.h"
#include "TempFolder.h"
#include "TestPictures.h"
#include "TestPostgres.h"

#include "services/core/PlayerKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace services {
namespace {

using Fields = HttpClient::Fields;

// A complete post that the service accepts; tests change or drop single fields from it, so a
// refusal can be put down to that one field.
Fields Record(const std::string& id, const std::string& name, const std::string& score,
              const std::string& country = "FR", const std::string& avatar = "Null") {
  return {{"table", "useTramble"}, {"idUser", id}, {"name", name}, {"avatar", avatar}, {"score", score},
          {"country", country},    {"win", "0"},   {"lose", "0"},  {"fail", "0"}};
}

// Takes the fields by value, so the caller's record stays as it was and calls can be nested. A
// name that is not there changes nothing: this replaces and does not add.
Fields With(Fields fields, const std::string& name, const std::string& value) {
  for (auto& field : fields)
    if (field.first == name) field.second = value;
  return fields;
}

// Removes all fields of that name from a copy.
Fields Without(Fields fields, const std::string& name) {
  std::erase_if(fields, [&](const auto& field) { return field.first == name; });
  return fields;
}

const Fields rankingQuery = {{"table", "useTramble"}, {"limit", "30"}};

Fields CountryQuery(const std::string& country, const std::string& limit = "30") {
  return {{"table", "useTramble"}, {"limit", limit}, {"country", country}};
}

// Every test here runs against SQLite and against a real PostgreSQL server.
class ServiceHttpTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    StoreOptions store;
    store.backend = GetParam();
    if (GetParam() == "postgresql") {
      TestPostgres* postgres = TestPostgres::Shared();
      // The skip returns from SetUp with harness_ still null; GoogleTest then leaves out the test
      // body, which would otherwise use it.
      if (!postgres) GTEST_SKIP() << TestPostgres::SkipReason();
      // A new database for each test, as the SQLite file in a new folder is, so counts start at
      // zero.
      store.postgresConninfo = postgres->NewDatabase();
    } else {
      store.sqliteFile = folder_.File("scores.db");
    }
    AppOptions app;
    // No rate limit: these tests send many requests from one address while the clock stands still.
    app.rate = 0;
    // Smaller than the 30 rows the ranking query asks for, so that the cap shows with a handful of
    // players.
    app.listCap = 5;
    harness_ = std::make_unique<ServiceHarness>(store, app);
    harness_->Start();
  }

  HttpClient Client() const { return HttpClient(harness_->BaseUrl()); }
  HttpResult Post(const Fields& fields) const { return Client().PostForm("/score/post", fields); }
  std::string Ranking() const { return Client().PostForm("/score/ranking", rankingQuery).body; }

  TempFolder folder_;
  // Declared after folder_ and so destroyed before it: the service has stopped by the time the
  // folder with its database goes.
  std::unique_ptr<ServiceHarness> harness_;
};

// The parameter is both the backend name given to StoreOptions and the ending of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ServiceHttpTest, testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

TEST_P(ServiceHttpTest, StoredPostRepliesExactlyDone) {
  HttpResult reply = Post(Record("device-1", "Alice", "500"));
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "Done");
  EXPECT_EQ(reply.contentType, "text/plain; charset=utf-8");
  // A row is name, picture and score with semicolons between, and the last row has no line end.
  EXPECT_EQ(Ranking(), "Alice;Null;500");
}

TEST_P(ServiceHttpTest, RefusedPostNeverSaysDoneAndStoresNothing) {
  struct Case {
    const char* label;
    Fields fields;
  };
  const Fields good = Record("device-1", "Alice", "500");
  // Each case spoils one thing in a good record. Separators and line feeds in a name matter
  // because lists are sent as "name;avatar;score" lines, where they would forge a field or a row.
  const Case cases[] = {
      {"table in other case", With(good, "table", "usetramble")},
      {"mission table", With(good, "table", "MissionsQeld")},
      {"no table", Without(good, "table")},
      {"no identifier", Without(good, "idUser")},
      {"identifier Null", With(good, "idUser", "Null")},
      {"identifier with space", With(good, "idUser", "dev ice")},
      {"name with separator", With(good, "name", "Al;ice")},
      {"name with line feed", With(good, "name", "Al\nice")},
      {"name too long", With(good, "name", std::string(25, 'a'))},
      {"name not UTF-8", With(good, "name", "Al\xFFice")},
      {"no name", Without(good, "name")},
      {"avatar not http", With(good, "avatar", "file:///etc/passwd")},
      {"avatar with separator", With(good, "avatar", "https://x/a;1.png")},
      {"negative score", With(good, "score", "-5")},
      {"fractional score", With(good, "score", "12.5")},
      {"empty score", With(good, "score", "")},
      {"score with exponent", With(good, "score", "1e9")},
      {"huge score", With(good, "score", "99999999999999999999")},
      {"country small letters", With(good, "country", "fr")},
      {"country three letters", With(good, "country", "FRA")},
      {"no country", Without(good, "country")},
      {"win not a number", With(good, "win", "many")},
      {"lose negative", With(good, "lose", "-1")},
      {"no fail", Without(good, "fail")},
      {"score sent twice",
       [&] {
         // The record with a second score added: a repeated field is refused, not settled by
         // taking the first or the last.
         Fields twice = good;
         twice.emplace_back("score", "900");
         return twice;
       }()},
  };
  for (const auto& c : cases) {
    HttpResult reply = Post(c.fields);
    EXPECT_EQ(reply.status, 400) << c.label;
    EXPECT_NE(reply.body, "Done") << c.label;
    // rfind from position 0 can match only at the very start, so this asks that the body begins
    // with "Refused".
    EXPECT_EQ(reply.body.rfind("Refused", 0), 0u) << c.label << ": " << reply.body;
  }
  // Checked after all the cases, so a single one that slipped into the store would show.
  EXPECT_EQ(harness_->Store().CountPlayers(), 0);
  EXPECT_EQ(Ranking(), "null");
}

TEST_P(ServiceHttpTest, EmptyNameAndPictureAreStoredAsTheGamesNull) {
  // Unlike a missing name, which is refused, an empty one is accepted and replaced.
  EXPECT_EQ(Post(With(Record("device-1", "", "10"), "avatar", "")).body, "Done");
  EXPECT_EQ(Ranking(), "Null;Null;10");
}

TEST_P(ServiceHttpTest, BestScoreOnlyRisesAndRaceCountersAddUp) {
  Fields first = Record("device-1", "Alice", "500");
  first = With(With(first, "win", "1"), "fail", "2");
  ASSERT_EQ(Post(first).body, "Done");
  // The second post has a lower score but a new name and country. Expected: best stays 500, name
  // and country follow the latest post, and fails add up to 2 + 1 = 3.
  Fields lower = With(With(Record("device-1", "Alicia", "300", "DE"), "lose", "1"), "fail", "1");
  ASSERT_EQ(Post(lower).body, "Done");

  // The store is asked by the key derived from the identifier, not by the identifier itself.
  auto standing = harness_->Store().Find(PlayerKey::FromIdentifier("device-1").Hex());
  ASSERT_TRUE(standing);
  EXPECT_EQ(standing->best, 500);
  EXPECT_EQ(standing->name, "Alicia");
  EXPECT_EQ(standing->country, "DE");
  EXPECT_EQ(standing->wins, 1);
  EXPECT_EQ(standing->losses, 1);
  EXPECT_EQ(standing->fails, 3);

  // A higher score replaces the best, and the player count of 1 shows that all three posts went to
  // one row.
  ASSERT_EQ(Post(Record("device-1", "Alicia", "900", "DE")).body, "Done");
  EXPECT_EQ(Ranking(), "Alicia;Null;900");
  EXPECT_EQ(harness_->Store().CountPlayers(), 1);
}

TEST_P(ServiceHttpTest, ConcurrentPostsLoseNoRaceCount) {
  constexpr int threads = 4;
  constexpr int postsEach = 20;
  std::vector<std::thread> posters;
  std::atomic<int> done{0};
  for (int t = 0; t < threads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < postsEach; ++i) {
        // All threads post for the same player, so a store that read the counters and wrote them
        // back in separate steps could lose wins here.
        Fields fields = With(Record("shared-device", "Alice", std::to_string(t * 100 + i)), "win", "1");
        if (Post(fields).body == "Done") ++done;
      }
    });
  }
  for (auto& poster : posters) poster.join();
  // Checked first: a post that was refused or failed would also leave the win count short, and for
  // another reason.
  ASSERT_EQ(done.load(), threads * postsEach);
  auto standing = harness_->Store().Find(PlayerKey::FromIdentifier("shared-device").Hex());
  ASSERT_TRUE(standing);
  EXPECT_EQ(standing->wins, threads * postsEach);
  // Scores are t * 100 + i, so the highest is 3 * 100 + 19 = 319, whatever order the posts arrive
  // in.
  EXPECT_EQ(standing->best, (threads - 1) * 100 + postsEach - 1);
}

TEST_P(ServiceHttpTest, ListsComeBestFirstCappedAndWithoutStrayLineEnds) {
  struct Player {
    const char *id, *name, *score, *country, *avatar;
  };
  // Alice and Dara tie at 700 to test the order of equal scores: the one who got there first comes
  // first.
  const Player players[] = {
      {"d1", "Alice", "700", "FR", "https://x/a.png"},
      {"d2", "Bruno", "300", "FR", "Null"},
      {"d3", "Cara", "900", "DE", "Null"},
      {"d4", "Dara", "700", "FR", "Null"},
      {"d5", "Emil", "100", "DE", "Null"},
      {"d6", "Fay", "50", "FR", "Null"},
      {"d7", "G\xC3\xBCl", "20", "TR", "Null"},
  };
  for (const auto& p : players) {
    ASSERT_EQ(Post(Record(p.id, p.name, p.score, p.country, p.avatar)).body, "Done");
    harness_->Clock().Advance(std::chrono::seconds(5));  // Alice reached 700 before Dara
  }
  // Capped at five rows by the service although the game asks for thirty.
  EXPECT_EQ(Ranking(), "Cara;Null;900\nAlice;https://x/a.png;700\nDara;Null;700\nBruno;Null;300\nEmil;Null;100");
  HttpClient client = Client();
  // Fay is in this list though she missed the overall one, so the country is picked out before the
  // rows are capped.
  EXPECT_EQ(client.PostForm("/score/country", CountryQuery("FR")).body,
            "Alice;https://x/a.png;700\nDara;Null;700\nBruno;Null;300\nFay;Null;50");
  // A limit below the cap of five is kept to.
  EXPECT_EQ(client.PostForm("/score/country", CountryQuery("FR", "2")).body,
            "Alice;https://x/a.png;700\nDara;Null;700");
  EXPECT_EQ(client.PostForm("/score/country", CountryQuery("TR")).body, "G\xC3\xBCl;Null;20");
  // No country known: rivals from everywhere.
  EXPECT_EQ(client.PostForm("/score/country", CountryQuery("Null", "1")).body, "Cara;Null;900");
}

TEST_P(ServiceHttpTest, EmptyListsSayNull) {
  HttpClient client = Client();
  EXPECT_EQ(Ranking(), "null");
  EXPECT_EQ(client.PostForm("/score/country", CountryQuery("FR")).body, "null");
  ASSERT_EQ(Post(Record("d1", "Alice", "5", "FR")).body, "Done");
  EXPECT_EQ(client.PostForm("/score/country", CountryQuery("DE")).body, "null");
  // A limit of 0 is answered with the empty list's "null"; a limit of -1 counts as malformed in
  // the next test.
  EXPECT_EQ(client.PostForm("/score/country", CountryQuery("FR", "0")).body, "null");
}

TEST_P(ServiceHttpTest, MalformedListQueriesReplyNullNotAnErrorRow) {
  HttpClient client = Client();
  // A country query without a country is refused, while the country "Null" is a valid way to ask
  // for everyone.
  const std::pair<const char*, Fields> cases[] = {
      {"/score/ranking", {{"table", "UseTramble"}, {"limit", "30"}}},
      {"/score/ranking", {{"table", "useTramble"}}},
      {"/score/ranking", {{"table", "useTramble"}, {"limit", "-1"}}},
      {"/score/ranking", {{"table", "useTramble"}, {"limit", "thirty"}}},
      {"/score/country", {{"table", "useTramble"}, {"limit", "30"}}},
      {"/score/country", CountryQuery("fr")},
      {"/score/country", CountryQuery("FR;DROP")},
  };
  for (const auto& [path, fields] : cases) {
    HttpResult reply = client.PostForm(path, fields);
    EXPECT_EQ(reply.status, 400) << HttpClient::Encode(fields);
    // The body must be exactly "null": the game would take other text for a row of the list.
    EXPECT_EQ(reply.body, "null") << HttpClient::Encode(fields);
  }
}

TEST_P(ServiceHttpTest, OfferOfTheDayChangesWithTheDate) {
  HttpClient client = Client();
  for (const auto& [path, table] :
       {std::pair{"/offers/missions", "MissionsQeld"}, std::pair{"/offers/challenge", "ChallengeQeld"}}) {
    std::string today = client.PostForm(path, {{"table", table}}).body;
    // Asking again on the same day must give the same offer.
    EXPECT_EQ(client.PostForm(path, {{"table", table}}).body, today) << path;
    // The clock is not set back, so the challenge round starts one day later than the mission
    // round did.
    harness_->Clock().AdvanceDays(1);
    std::string tomorrow = client.PostForm(path, {{"table", table}}).body;
    EXPECT_NE(tomorrow, today) << path;
    // Cutting at the first semicolon drops the leading date. A record without a semicolon would
    // make substr throw and fail the test.
    EXPECT_NE(tomorrow.substr(tomorrow.find(';')), today.substr(today.find(';')))
        << path << ": another offer, not only another date";

    HttpResult wrong = client.PostForm(path, {{"table", "useTramble"}});
    EXPECT_EQ(wrong.status, 400) << path;
    EXPECT_EQ(wrong.body, "null") << path;
  }
  // Taken after the loop has moved the clock, so it is the current day. The pool is loaded from
  // the same shipped file as the harness's own, so both must give the same record for that day.
  long long day = harness_->Clock().DayNumber();
  OfferPool pool = OfferPool::Load(ServiceHarness::ShippedOffersFile());
  EXPECT_EQ(client.PostForm("/offers/missions", {{"table", "MissionsQeld"}}).body, *pool.MissionRecord(day));
}

// The game asks by its local date: a player east of UTC past midnight gets
// the next day's offer, one west of it still today's; a date no time zone
// has, a malformed one, or none (an older game) gets the UTC day's.
TEST_P(ServiceHttpTest, OfferDayIsTheClientsLocalDateWithinADayOfUtc) {
  HttpClient client = Client();
  long long day = harness_->Clock().DayNumber();  // 2024-03-05
  OfferPool pool = OfferPool::Load(ServiceHarness::ShippedOffersFile());
  // One day either side of the UTC date is taken as sent. The 8th is three days ahead, 30 February
  // does not exist, and the last two are badly written, so these four fall back to the UTC day.
  const std::vector<std::pair<std::string, long long>> cases = {
      {"2024-03-05", day}, {"2024-03-06", day + 1}, {"2024-03-04", day - 1}, {"2024-03-08", day},
      {"2024-02-30", day}, {"24-03-06", day},       {"2024-03-0x", day},
  };
  for (const auto& [date, expected] : cases) {
    EXPECT_EQ(client.PostForm("/offers/missions", {{"table", "MissionsQeld"}, {"day", date}}).body,
              *pool.MissionRecord(expected))
        << date;
    EXPECT_EQ(client.PostForm("/offers/challenge", {{"table", "ChallengeQeld"}, {"day", date}}).body,
              *pool.ChallengeRecord(expected))
        << date;
  }
  EXPECT_EQ(client.PostForm("/offers/missions", {{"table", "MissionsQeld"}}).body, *pool.MissionRecord(day));
}

TEST_P(ServiceHttpTest, OversizedAndMalformedRequestsAreRefusedInTheRoutesTerms) {
  HttpClient client = Client();
  // The long name makes the whole body too large, so the answer is 413 and not the 400 that a name
  // of 25 letters gets.
  std::string huge = HttpClient::Encode(With(Record("d1", "Alice", "1"), "name", std::string(10000, 'a')));
  HttpResult post = client.PostBody("/score/post", huge, "application/x-www-form-urlencoded");
  EXPECT_EQ(post.status, 413);
  EXPECT_EQ(post.body, "Refused: too large");
  HttpResult list = client.PostBody("/score/ranking", huge, "application/x-www-form-urlencoded");
  EXPECT_EQ(list.status, 413);
  // The same body gets another refusal here: the route decides the wording, even for a request
  // turned away for its size.
  EXPECT_EQ(list.body, "null");

  HttpResult get = client.Get("/score/post");
  EXPECT_EQ(get.status, 405);
  EXPECT_NE(get.body, "Done");
  // A list route asked with the wrong method still says "null", so the game sees an empty list.
  EXPECT_EQ(client.Get("/score/ranking").body, "null");
  EXPECT_EQ(client.Get("/nowhere").status, 404);
  // Broken percent escapes and empty pairs must end in an ordinary refusal.
  EXPECT_EQ(client.PostBody("/score/post", "%%%=%%&&==", "application/x-www-form-urlencoded").status, 400);
  EXPECT_EQ(harness_->Store().CountPlayers(), 0);
}

TEST_P(ServiceHttpTest, MultipartFormsWorkLikeUrlEncodedOnes) {
  EXPECT_EQ(Client().PostMultipart("/score/post", Record("d1", "Alice", "42")).body, "Done");
  EXPECT_EQ(Client().PostMultipart("/score/ranking", rankingQuery).body, "Alice;Null;42");
}

TEST_P(ServiceHttpTest, RestartKeepsTheData) {
  ASSERT_EQ(Post(With(Record("d1", "Alice", "800"), "win", "2")).body, "Done");
  // Import returns an empty string on success and a reason otherwise.
  ASSERT_EQ(harness_->App().Pictures().Import("alice.png", TestPictures::Png(32, 32)), "");
  // Store, app and server are built anew, so references taken from the harness before this no
  // longer hold; the lines below fetch them again.
  harness_->Restart();
  EXPECT_EQ(Ranking(), "Alice;Null;800");
  ASSERT_EQ(Post(With(Record("d1", "Alice", "100"), "win", "3")).body, "Done");
  // Wins go on from the stored value, 2 + 3 = 5, so the counters came back from the database as
  // well as the ranking row.
  EXPECT_EQ(harness_->Store().Find(PlayerKey::FromIdentifier("d1").Hex())->wins, 5);
  EXPECT_EQ(Client().Get("/pictures/alice.png").status, 200);
}

TEST_P(ServiceHttpTest, PicturesAreServedAsAdded) {
  // This reference belongs to the running app and would dangle after a Stop or Restart.
  PictureService& pictures = harness_->App().Pictures();
  std::string png = TestPictures::Png(128, 128);
  std::string jpeg = TestPictures::Jpeg(100, 40);
  ASSERT_EQ(pictures.Import("alice.png", png), "");
  ASSERT_EQ(pictures.Import("bruno.jpg", jpeg), "");
  // A width of 128 was accepted above and 129 is refused; the other two are refused for their
  // content and for their name.
  EXPECT_NE(pictures.Import("big.png", TestPictures::Png(129, 10)), "");
  EXPECT_NE(pictures.Import("text.png", "hello"), "");
  EXPECT_NE(pictures.Import("../escape.png", png), "");

  HttpClient client = Client();
  HttpResult alice = client.Get("/pictures/alice.png");
  EXPECT_EQ(alice.status, 200);
  EXPECT_EQ(alice.contentType, "image/png");
  // Compared byte for byte: a picture is served as it was imported, not encoded again.
  EXPECT_EQ(alice.body, png);
  HttpResult bruno = client.Get("/pictures/bruno.jpg");
  EXPECT_EQ(bruno.contentType, "image/jpeg");
  EXPECT_EQ(bruno.body, jpeg);
  EXPECT_EQ(client.Get("/pictures/big.png").status, 404);
  // %2F is an encoded slash: the name must not lead out of the pictures to the database file.
  EXPECT_EQ(client.Get("/pictures/..%2Fscores.db").status, 404);
  EXPECT_EQ(client.Get("/pictures/").status, 404);
  // Two of the five imports succeeded, so the refused ones left nothing behind.
  EXPECT_EQ(harness_->Store().CountPictures(), 2);
}

TEST_P(ServiceHttpTest, HealthAndStatusPage) {
  HttpClient client = Client();
  HttpResult health = client.Get("/health");
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health.body, "ok");
  ASSERT_EQ(Post(Record("d1", "<b>Alice</b>", "1")).body, "Done");
  HttpResult status = client.Get("/status");
  EXPECT_EQ(status.status, 200);
  EXPECT_EQ(status.contentType, "text/html; charset=utf-8");
  // The test parameter is the backend's name, and the page has to show it.
  EXPECT_NE(status.body.find(GetParam()), std::string::npos);
  EXPECT_NE(status.body.find("mission of the day"), std::string::npos);
  EXPECT_NE(status.body.find("linkPost="), std::string::npos);
}

TEST_P(ServiceHttpTest, PlayerIdentifiersNeverReachTheLog) {
  // Has to exist before the first post, or the lines that post writes would be missed.
  LogCapture log;
  const std::string id = "secret-device-4711";
  // One post is accepted and the two after it are refused, so the log is checked on both paths.
  Post(Record(id, "Alice", "1"));
  Post(With(Record(id, "Alice", "1"), "score", "bad"));
  Post(With(Record(id, "Alice", "1"), "table", "bad"));
  std::string all = log.All();
  // Shows that the capture works; with an empty log the search for the identifier below would pass
  // for nothing.
  EXPECT_NE(all.find("refused"), std::string::npos);
  EXPECT_EQ(all.find(id), std::string::npos) << all;
  // The short form of the key stands in for the identifier, so log lines of one player can still
  // be told apart from others.
  EXPECT_NE(all.find(PlayerKey::FromIdentifier(id).Short()), std::string::npos) << all;
}

}  // namespace
}  // namespace services
