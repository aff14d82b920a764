// A web request polled from a routine, the way the game uses it.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/platform/Platform.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::platform::Platform;

// Polls a request from a coroutine and keeps the outcome in fields, because the test can look at
// it only between frames.
struct Fetcher : engine::Component {
  std::string url;
  std::string reply;
  int polls = 0;
  bool finished = false;

  engine::Routine Fetch() {
    engine::platform::WebRequest request = Platform::current().web().get(url);
    while (!request.isDone()) {
      ++polls;
      // Hands control back to the frame loop. At 1/60 s a frame, about six frames pass between
      // polls.
      co_await engine::WaitSeconds{0.1f};
    }
    reply = request.text();
    finished = true;
  }
  void started() override { startRoutine(Fetch()); }
};

class WebRoutineTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Fetch gets its web client from Platform::current(), so one must be installed before the
    // first frame runs.
    Platform::install(std::make_unique<Platform>(std::filesystem::path()));
    server.server.Get(
        "/rivals", [](const httplib::Request&, httplib::Response& res) { res.set_content("Anna;300", "text/plain"); });
  }
  void TearDown() override { EngineTest::TearDown(); }
  engine::testing::LoopbackServer server;
};

TEST_F(WebRoutineTest, ARoutineSeesTheReplyThroughTheFrameLoop) {
  auto* fetcher = engine::GameObject::create("Fetcher")->addComponent<Fetcher>();
  // Set after addComponent, so the test relies on started() running no earlier than the first
  // frame; otherwise Fetch would use an empty address.
  fetcher->url = server.url("/rivals");
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fetcher->finished && std::chrono::steady_clock::now() < until) {
    // Nothing here calls deliverFinished, so the frame itself has to deliver the reply. Game time
    // advances by a fixed step, while the short sleep gives the worker real time to fetch.
    engine::Loop::runFrame(1.f / 60.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(fetcher->finished);
  EXPECT_EQ(fetcher->reply, "Anna;300");
  // At least one poll must have found the request unfinished, which shows that the routine really
  // waited across frames.
  EXPECT_GE(fetcher->polls, 1);
}

}  // namespace
