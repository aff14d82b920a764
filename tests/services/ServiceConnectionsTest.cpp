// What hostile or careless clients do to the HTTP side, sent byte by byte.
#include "DelegatingStore.h"
#include "HttpClient.h"
#include "ManualClock.h"
#include "RawConnection.h"
#include "ServiceHarness.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace services {
namespace {

using namespace std::chrono_literals;

const std::string postBody =
    "table=useTramble&idUser=d1&name=Mallory&avatar=Null&score=999&country=FR&win=0"
    "&lose=0&fail=0";
const std::string hiddenPost =
    "POST /score/post HTTP/1.1\r\nHost: x\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
    std::to_string(postBody.size()) + "\r\n\r\n" + postBody;
const HttpClient::Fields rankingQuery = {{"table", "useTramble"}, {"limit", "30"}};

StoreOptions SqliteIn(const TempFolder& folder) {
  StoreOptions store;
  store.sqliteFile = folder.File("scores.db");
  return store;
}

std::string StatusLine(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

// A request refused before its body is read must not leave that body to be
// read as a request: here the body is a complete score post.
struct EarlyRefusal {
  const char* name;
  double rate;
  std::string head;
  int status;
};

class EarlyRefusalTest : public testing::TestWithParam<EarlyRefusal> {};

TEST_P(EarlyRefusalTest, NeverReadsItsBodyAsARequest) {
  TempFolder folder;
  AppOptions app;
  app.rate = GetParam().rate;
  app.burst = 1;
  ServiceHarness harness(SqliteIn(folder), app);
  harness.Start();
  if (GetParam().rate > 0) {
    ASSERT_EQ(HttpClient(harness.BaseUrl()).PostForm("/score/ranking", rankingQuery).status, 200);
  }

  RawConnection connection(harness.Port());
  ASSERT_TRUE(connection.Connected());
  // The body follows the refusal, so that the rate limit would let the
  // hidden post through were it read as a request.
  connection.Send(GetParam().head + std::to_string(hiddenPost.size()) + "\r\n\r\n");
  std::string reply = connection.ReadAll(500);
  EXPECT_EQ(StatusLine(reply).substr(9, 3), std::to_string(GetParam().status)) << reply;
  harness.Clock().Advance(2s);
  connection.Send(hiddenPost);
  std::string after = connection.ReadAll(500);
  EXPECT_EQ(after.find("Done"), std::string::npos) << after;
  EXPECT_EQ(harness.Store().CountPlayers(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, EarlyRefusalTest,
    testing::Values(
        EarlyRefusal{"rateLimited", 1,
                     "POST /score/ranking HTTP/1.1\r\nHost: x\r\n"
                     "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: ",
                     429},
        EarlyRefusal{
            "tooLarge", 0,
            "POST /score/ranking HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(100, 'p') +
                "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 9999",  // + the body's length:
                                                                                                // past the limit
            413}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadHead {
  const char* name;
  std::string request;
};

class BadHeadTest : public testing::TestWithParam<BadHead> {};

TEST_P(BadHeadTest, IsRefusedWith400) {
  TempFolder folder;
  AppOptions app;
  app.rate = 0;
  ServiceHarness harness(SqliteIn(folder), app);
  harness.Start();
  RawConnection connection(harness.Port());
  connection.Send(GetParam().request);
  std::string reply = connection.ReadAll(1000);
  EXPECT_EQ(StatusLine(reply).substr(0, 12), "HTTP/1.1 400") << reply;
  EXPECT_EQ(harness.Store().CountPlayers(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, BadHeadTest,
    testing::Values(
        // Either length would frame a body; the first one a whole score post.
        BadHead{"twoContentLengths",
                "POST /score/post HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                "Content-Length: " +
                    std::to_string(postBody.size()) + "\r\nContent-Length: " + std::to_string(postBody.size() - 1) +
                    "\r\n\r\n" + postBody},
        BadHead{"noHost", "GET /health HTTP/1.1\r\n\r\n"},
        BadHead{"lineWithoutColon", "GET /health HTTP/1.1\r\nHost: x\r\nJust some words\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServiceConnectionsTest, AWellFormedRawRequestIsAnswered) {
  TempFolder folder;
  ServiceHarness harness(SqliteIn(folder), AppOptions{});
  harness.Start();
  RawConnection connection(harness.Port());
  connection.Send("GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(StatusLine(connection.ReadAll()), "HTTP/1.1 200 OK");
}

void AllowDescriptors(rlim_t wanted) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur < wanted) {
    limit.rlim_cur = std::min(wanted, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// A thousand idle connections and a hundred that trickle one header line a
// second, spread over a few client addresses (each within the per-address
// bound): everyone else is still answered, and a stop still ends at once.
TEST(ServiceConnectionsTest, IdleAndTricklingClientsStallNobodyAndDoNotHoldUpTheStop) {
  AllowDescriptors(4096);
  TempFolder folder;
  AppOptions app;
  app.rate = 0;
  ServiceHarness harness(SqliteIn(folder), app);
  harness.Start();
  std::vector<std::unique_ptr<RawConnection>> idle, trickling;
  for (int i = 0; i < 1000; ++i) {
    idle.push_back(std::make_unique<RawConnection>(harness.Port(), "127.0.0." + std::to_string(2 + i % 8)));
    ASSERT_TRUE(idle.back()->Connected()) << i;
  }
  for (int i = 0; i < 100; ++i) {
    trickling.push_back(std::make_unique<RawConnection>(harness.Port(), "127.0.0.10"));
    trickling.back()->Send("POST /score/post HTTP/1.1\r\nHost: x\r\n");
  }
  std::atomic<bool> done{false};
  std::thread trickle([&] {
    for (int second = 0; second < 30 && !done; ++second) {
      for (auto& c : trickling) c->Send("X-Slow: " + std::to_string(second) + "\r\n");
      for (int tick = 0; tick < 10 && !done; ++tick) std::this_thread::sleep_for(100ms);
    }
  });

  HttpClient client(harness.BaseUrl());
  for (int i = 0; i < 20; ++i) {
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.PostForm("/score/ranking", rankingQuery).status, 200) << i;
    // Liveness, not speed: a stalled service takes tens of seconds here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << i;
  }

  auto stopping = std::chrono::steady_clock::now();
  harness.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - stopping, 5s);
  done = true;
  trickle.join();
}

// A store whose posts wait until the test lets them through.
class HeldPostStore final : public DelegatingStore {
 public:
  using DelegatingStore::DelegatingStore;
  void Post(const PlayerPost& post) override {
    entered_.set_value();
    released_.wait();
    inner_.Post(post);
  }

  std::future<void> Entered() { return entered_.get_future(); }
  void Release() { release_.set_value(); }

 private:
  std::promise<void> entered_, release_;
  std::shared_future<void> released_ = release_.get_future().share();
};

// A post waiting for its commit holds its own connection only: a list read
// on another connection is answered meanwhile, however the connections fall
// on the server's threads.
TEST(ServiceConnectionsTest, APostWaitingForTheStoreHoldsUpNoOtherConnection) {
  TempFolder folder;
  auto inner = StoreFactory::Open(SqliteIn(folder));
  HeldPostStore store(*inner);
  const OfferPool pool = OfferPool::Load(ServiceHarness::ShippedOffersFile());
  ManualClock clock;
  AppOptions app;
  app.rate = 0;
  ServiceApp service(store, pool, clock, app);
  HttpServerOptions http;
  http.host = "127.0.0.1";
  http.port = 0;
  http.threads = 2;
  HttpServer server(service, http);
  const int port = server.Bind();
  std::thread serving([&] { server.Run(); });
  HttpClient client("http://127.0.0.1:" + std::to_string(port));
  const std::string rankingBody = "table=useTramble&limit=30";
  const std::string ranking =
      "POST /score/ranking HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: " +
      std::to_string(rankingBody.size()) + "\r\n\r\n" + rankingBody;
  // Kept-alive connections, answered once, so they are spread over the
  // server's threads before the post comes.
  std::vector<std::unique_ptr<RawConnection>> readers;
  for (int i = 0; i < 6; ++i) {
    readers.push_back(std::make_unique<RawConnection>(port));
    ASSERT_TRUE(readers.back()->Send(ranking));
    ASSERT_EQ(StatusLine(readers.back()->ReadAll(200)), "HTTP/1.1 200 OK") << i;
  }

  auto entered = store.Entered();
  auto posted = std::async(std::launch::async, [&] {
    return client.PostBody("/score/post", postBody, "application/x-www-form-urlencoded").status;
  });
  ASSERT_EQ(entered.wait_for(10s), std::future_status::ready) << "the post never reached the store";
  for (std::size_t i = 0; i < readers.size(); ++i) {
    ASSERT_TRUE(readers[i]->Send(ranking));
    EXPECT_EQ(StatusLine(readers[i]->ReadAll(1500)), "HTTP/1.1 200 OK") << "connection " << i << " waited for the post";
  }
  store.Release();
  EXPECT_EQ(posted.get(), 200);
  EXPECT_EQ(inner->CountPlayers(), 1);
  server.Stop();
  serving.join();
}

TEST(ServiceConnectionsTest, OneAddressCannotTakeEveryConnection) {
  TempFolder folder;
  AppOptions app;
  app.rate = 0;
  HttpServerOptions http;
  http.maxPerAddress = 20;
  ServiceHarness harness(SqliteIn(folder), app, http);
  harness.Start();
  std::vector<std::unique_ptr<RawConnection>> greedy;
  for (int i = 0; i < 30; ++i) greedy.push_back(std::make_unique<RawConnection>(harness.Port(), "127.0.0.20"));
  int closed = 0;
  for (auto& c : greedy) closed += c->ClosedByServer(50);
  EXPECT_EQ(closed, 10);
  EXPECT_EQ(HttpClient(harness.BaseUrl()).PostForm("/score/ranking", rankingQuery).status, 200);
}

}  // namespace
}  // namespace services
