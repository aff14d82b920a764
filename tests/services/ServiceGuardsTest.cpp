/*
 * Checks how the service behaves when something is against it: a flooding client, a failing store,
 * a stop in the middle of a post, a missing certificate. Some tests go through a real server on a
 * loopback port, by way of ServiceHarness or an HttpServer of their own; others call
 * ServiceApp::Handle directly with a store double, so that a failure can be brought about at will.
 * The common rule is that a post is answered "Done" only when it was stored, and that lists answer
 * "null" when they cannot be given.
 */
#include "DelegatingStore.h"
#include "HttpClient.h"
#include "ManualClock.h"
#include "ServiceHarness.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include "services/store/SqliteStore.h"

#include <cstdlib>
#include <future>

namespace services {
namespace {

using namespace std::chrono_literals;

const HttpClient::Fields rankingQuery = {{"table", "useTramble"}, {"limit", "30"}};
const HttpClient::Fields post = {
    {"table", "useTramble"}, {"idUser", "d1"}, {"name", "Alice"}, {"avatar", "Null"}, {"score", "1"},
    {"country", "FR"},       {"win", "0"},     {"lose", "0"},     {"fail", "0"}};

StoreOptions SqliteIn(const TempFolder& folder) {
  StoreOptions store;
  store.sqliteFile = folder.File("scores.db");
  return store;
}

TEST(ServiceGuardsTest, RateLimitRefusesAFloodingClientUntilItSlowsDown) {
  TempFolder folder;
  AppOptions app;
  app.rate = 1;
  app.burst = 3;
  ServiceHarness harness(SqliteIn(folder), app);
  harness.Start();
  HttpClient client(harness.BaseUrl());
  // The burst of 3 is used up here. The clock moves only when the test advances it, so nothing is
  // given back in between and the fourth request is refused however slowly the test runs.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(client.PostForm("/score/ranking", rankingQuery).status, 200) << i;
  HttpResult list = client.PostForm("/score/ranking", rankingQuery);
  EXPECT_EQ(list.status, 429);
  EXPECT_EQ(list.body, "null");
  HttpResult refusedPost = client.PostForm("/score/post", post);
  // Lists and posts draw on the same allowance, but each is refused in its own terms: "null" for a
  // list, a "Refused" text for a post.
  EXPECT_EQ(refusedPost.status, 429);
  EXPECT_EQ(refusedPost.body, "Refused: busy");
  EXPECT_EQ(harness.Store().CountPlayers(), 0);

  // At a rate of 1 a second this gives back one request, which the post below uses.
  harness.Clock().Advance(1s);
  EXPECT_EQ(client.PostForm("/score/post", post).body, "Done");
}

// Throws StoreError from each read and write. Ping is the exception: it reports the failure by
// returning false.
class FailingStore final : public ScoreStore {
 public:
  std::string BackendName() const override { return "failing"; }
  void Post(const PlayerPost&) override { Fail(); }
  std::optional<PlayerStanding> Find(const std::string&) override { Fail(); }
  std::vector<RankRow> TopOfCountry(const std::string&, int) override { Fail(); }
  std::vector<RankRow> TopOverall(int) override { Fail(); }
  std::int64_t CountPlayers() override { Fail(); }
  void PutPicture(const std::string&, const StoredPicture&) override { Fail(); }
  std::optional<StoredPicture> GetPicture(const std::string&) override { Fail(); }
  std::int64_t CountPictures() override { Fail(); }
  bool Ping() override { return false; }

 private:
  // Marked noreturn so that the overrides with a return type can end in this call without
  // returning a value.
  [[noreturn]] static void Fail() { throw StoreError("disk on fire"); }
};

TEST(ServiceGuardsTest, StoreFailureIsNeverReportedAsDone) {
  FailingStore store;
  ManualClock clock;
  OfferPool pool;
  ServiceApp app(store, pool, clock, AppOptions{});
  // Builds the request by hand, so Handle runs on the test's own thread with no server or socket
  // between.
  auto request = [](const char* method, const char* path, const HttpClient::Fields& fields) {
    ServiceRequest r;
    r.method = method;
    r.path = path;
    r.client = "127.0.0.1";
    for (const auto& [name, value] : fields) r.fields.Add(name, value);
    return r;
  };
  ServiceReply posted = app.Handle(request("POST", "/score/post", post));
  // The StoreError must not escape Handle: it has to come back as a 503, and with a body the game
  // cannot take for success.
  EXPECT_EQ(posted.status, 503);
  EXPECT_NE(posted.body, "Done");
  ServiceReply listed = app.Handle(request("POST", "/score/ranking", rankingQuery));
  EXPECT_EQ(listed.status, 503);
  EXPECT_EQ(listed.body, "null");
  EXPECT_EQ(app.Handle(request("GET", "/health", {})).status, 503);
  EXPECT_EQ(app.Handle(request("GET", "/status", {})).status, 503);
  EXPECT_EQ(app.Handle(request("GET", "/pictures/a.png", {})).status, 503);
  // No pool: the game is told there is nothing on offer.
  EXPECT_EQ(app.Handle(request("POST", "/offers/missions", {{"table", "MissionsQeld"}})).body, "null");
}

// Reads and pings fine, but every write fails, as on a full disk.
class FullDiskStore final : public DelegatingStore {
 public:
  using DelegatingStore::DelegatingStore;
  // Public so that the test can free the disk halfway through.
  bool full = true;

  void Post(const PlayerPost& post) override {
    if (full) throw StoreError("database or disk is full");
    inner_.Post(post);
  }
};

TEST(ServiceGuardsTest, HealthSaysUnavailableWhileWritesFail) {
  TempFolder folder;
  SqliteStore sqlite(folder.File("scores.db"), 2, true);
  FullDiskStore store(sqlite);
  ManualClock clock;
  OfferPool pool;
  ServiceApp app(store, pool, clock, AppOptions{});
  auto request = [](const char* method, const char* path, const HttpClient::Fields& fields) {
    ServiceRequest r;
    r.method = method;
    r.path = path;
    r.client = "127.0.0.1";
    for (const auto& [name, value] : fields) r.fields.Add(name, value);
    return r;
  };
  // Before any post has failed, health is good even though the disk is already full.
  EXPECT_EQ(app.Handle(request("GET", "/health", {})).body, "ok");
  EXPECT_EQ(app.Handle(request("POST", "/score/post", post)).status, 503);
  // A ping alone would still succeed here, so the 503 can only come from the app remembering the
  // failed write.
  ServiceReply health = app.Handle(request("GET", "/health", {}));
  EXPECT_EQ(health.status, 503);
  EXPECT_EQ(health.body, "unavailable");
  EXPECT_EQ(app.Handle(request("POST", "/score/ranking", rankingQuery)).status, 200) << "reads still work";

  store.full = false;
  // Health is asked again only after a post has gone through, since a stored post is what shows
  // that writing works again.
  EXPECT_EQ(app.Handle(request("POST", "/score/post", post)).body, "Done");
  EXPECT_EQ(app.Handle(request("GET", "/health", {})).body, "ok");
}

// Holds every post for a while, so a stop can arrive while one is in progress.
class SlowStore final : public DelegatingStore {
 public:
  using DelegatingStore::DelegatingStore;
  // A promise hands out its future once and takes a value once, so this store is good for one wait
  // and one post; a second of either throws std::future_error.
  void WaitForPost() { started_.get_future().wait(); }

  void Post(const PlayerPost& post) override {
    // Signalled before the sleep, so the waiting test calls Stop while the row is still unwritten.
    started_.set_value();
    std::this_thread::sleep_for(300ms);
    inner_.Post(post);
  }

 private:
  std::promise<void> started_;
};

TEST(ServiceGuardsTest, StopFinishesThePostInProgressAndKeepsIt) {
  TempFolder folder;
  SqliteStore sqlite(folder.File("scores.db"), 2, true);
  SlowStore store(sqlite);
  ManualClock clock;
  OfferPool pool;
  ServiceApp app(store, pool, clock, AppOptions{});
  HttpServerOptions http;
  http.port = 0;
  HttpServer server(app, http);
  // Bind comes before the serving thread starts: port 0 lets the system choose, and the address is
  // known only from the value Bind returns.
  std::string url = "http://127.0.0.1:" + std::to_string(server.Bind());
  std::thread serving([&] { server.Run(); });

  auto reply = std::async(std::launch::async, [&] { return HttpClient(url).PostForm("/score/post", post); });
  // Without this wait Stop could run before the post had arrived, and the test would prove nothing
  // about work in progress.
  store.WaitForPost();
  server.Stop();
  EXPECT_EQ(reply.get().body, "Done");
  // Run returns once the server has stopped. The thread has to be joined before it goes out of
  // scope, or its destructor ends the process.
  serving.join();
  // Asked of the SQLite store itself, so the count shows what was really written and not only what
  // was replied.
  EXPECT_EQ(sqlite.CountPlayers(), 1);
  EXPECT_EQ(HttpClient(url).Get("/health").status, 0) << "still answering after the stop";
}

TEST(ServiceGuardsTest, ServesHttpsWithTheConfiguredCertificate) {
  TempFolder folder;
  std::string cert = folder.File("cert.pem");
  std::string key = folder.File("key.pem");
  // Makes a self-signed certificate for localhost, the host name the harness puts in its address
  // when a certificate is set. The key is left unencrypted, so loading it needs no passphrase.
  std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost "
      "-addext subjectAltName=DNS:localhost -keyout " +
      key + " -out " + cert + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) GTEST_SKIP() << "the openssl command is not installed";
  HttpServerOptions http;
  http.certFile = cert;
  http.keyFile = key;
  ServiceHarness harness(SqliteIn(folder), AppOptions{}, http);
  harness.Start();
  EXPECT_EQ(HttpClient(harness.BaseUrl(), cert).PostForm("/score/post", post).body, "Done");
  std::string plain = harness.BaseUrl();
  // Swaps the five letters of "https" for "http" and keeps host and port, so a plain request
  // reaches the TLS port and must not be answered "Done".
  plain.replace(0, 5, "http");
  EXPECT_NE(HttpClient(plain).PostForm("/score/post", post).body, "Done");
}

TEST(ServiceGuardsTest, UnloadableCertificateStopsTheStartWithAReason) {
  TempFolder folder;
  HttpServerOptions http;
  http.certFile = folder.File("missing.pem");
  http.keyFile = folder.File("missing.key");
  ServiceHarness harness(SqliteIn(folder), AppOptions{}, http);
  try {
    harness.Start();
    FAIL() << "started without its certificate";
  } catch (const std::runtime_error& error) {
    // The reason has to name the file, so that whoever starts the service can see which path is
    // wrong.
    EXPECT_NE(std::string(error.what()).find("missing.pem"), std::string::npos);
  }
}

}  // namespace
}  // namespace services
