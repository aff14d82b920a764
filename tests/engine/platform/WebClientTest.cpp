/*
 * Runs WebClient against a real HTTP server on this machine whose handlers answer, stall or send
 * too much. A request made with get, getPicture or post is fetched by a worker, and its handle
 * becomes done when deliverFinished runs on the calling thread, which waitDone does in a loop.
 * Refusal, release and closing the client finish a handle without that step. The mutex guards
 * finish and asked, which the tests share with the server's handlers. The last test checks
 * UrlPolicy alone.
 */
#include "engine/platform/WebClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>

#include "engine/platform/UrlPolicy.h"
#include "tests/engine/platform/LoopbackServer.h"

namespace {

using namespace engine::platform;
using namespace std::chrono_literals;

// The length is given because the data holds zero bytes, and a string built from the bare literal
// would end at the first of them.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

class WebClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server.server;
    // Replies with the raw body first and then the decoded fields, so one request shows both the
    // encoding on the wire and what a server makes of it.
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      std::string decoded;
      for (const char* name : {"name", "score", "note"})
        decoded += name + std::string("=") + req.get_param_value(name) + "\n";
      res.set_content(req.body + "\n" + decoded, "text/plain");
    });
    s.Get("/text",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("1;Anna;250", "text/plain"); });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such list", "text/plain");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex);
      // Waits up to 5 s, far beyond the client's 500 ms timeout, so the client gives up first.
      // TearDown ends the wait early to keep the tests quick.
      released.wait_for(lock, 5s, [this] { return finish; });
      res.set_content("late", "text/plain");
    });
    // Holds its reply until the test releases it.
    s.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
      {
        std::unique_lock lock(mutex);
        asked = true;
        // asked changes under the mutex, and the wait below gives the mutex up, so the test can
        // see asked and later set finish.
        heard.notify_all();
        released.wait(lock, [this] { return finish; });
      }
      res.set_content("1;Anna;250", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // 10000 bytes against a limit of 4096.
      res.set_content(std::string(10000, 'x'), "text/plain");
    });
    s.Get("/bigchunked", [](const httplib::Request&, httplib::Response& res) {
      // A chunked reply carries no Content-Length, so the client can find the excess only by
      // counting what arrives: the fifth part of 1000 bytes takes it past 4096.
      res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        std::string part(1000, 'y');
        for (int i = 0; i < 10; ++i) sink.write(part.data(), part.size());
        sink.done();
        return true;
      });
    });
    s.Get("/avatar", [](const httplib::Request&, httplib::Response& res) {
      engine::Picture picture(3, 2);
      // Four different bytes in one pixel off the corner, so swapped channels or a shifted picture
      // would not pass.
      picture.setPixel(1, 1, 0x11223344u);
      std::vector<std::uint8_t> png = picture.encodePng();
      res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    s.Get("/png", [](const httplib::Request&, httplib::Response& res) { res.set_content(kPng + "rest", "image/png"); });
    s.Get("/html", [](const httplib::Request&, httplib::Response& res) {
      // The content type claims a PNG, so the client has to judge by the bytes to reject it.
      res.set_content("<html>not a picture</html>", "image/png");
    });
  }

  // Wakes handlers that still wait before the fixture's members are destroyed. The one for /held
  // has no time limit and would stay blocked if its test stopped early.
  void TearDown() override {
    {
      std::lock_guard lock(mutex);
      // Set under the mutex so that a handler between testing finish and going to sleep cannot
      // miss the notification.
      finish = true;
    }
    released.notify_all();
  }

  static WebLimits testLimits() {
    WebLimits limits;
    limits.timeoutMs = 500;
    limits.connectTimeoutMs = 500;
    limits.maxTextBytes = 4096;
    limits.maxPictureBytes = 4096;
    return limits;
  }

  // What a routine polling every frame would see.
  static void waitDone(WebClient& client, const WebRequest& request) {
    // The deadline turns a request that never finishes into a failed check in the caller rather
    // than a hanging test.
    auto until = std::chrono::steady_clock::now() + 10s;
    while (!request.isDone() && std::chrono::steady_clock::now() < until) {
      client.deliverFinished();
      std::this_thread::sleep_for(2ms);
    }
  }

  engine::testing::LoopbackServer server;
  WebClient client{testLimits()};
  std::mutex mutex;
  std::condition_variable released, heard;
  bool finish = false;
  bool asked = false;
};

TEST_F(WebClientTest, PostsFieldsInOrderPercentEncodedAsUtf8) {
  WebForm form;
  form.add("name", "Nguyễn Văn A").add("score", "250").add("note", "a&b=c 100% +/;");
  WebRequest request = client.post(server.url("/echo"), form);
  waitDone(client, request);
  ASSERT_EQ(request.error(), "");
  EXPECT_EQ(request.status(), 200);
  // Spaces travel as %20 and a real plus as %2B, so the two cannot be confused. Letters outside
  // ASCII are escaped byte by byte: ễ is three bytes in UTF-8 and becomes %E1%BB%85.
  EXPECT_EQ(request.text(),
            "name=Nguy%E1%BB%85n%20V%C4%83n%20A&score=250&note=a%26b%3Dc%20100%25%20%2B%2F%3B\n"
            "name=Nguyễn Văn A\nscore=250\nnote=a&b=c 100% +/;\n");
}

TEST_F(WebClientTest, GetsTextAndPictures) {
  WebRequest text = client.get(server.url("/text"));
  WebRequest avatar = client.getPicture(server.url("/avatar"));
  waitDone(client, text);
  // The first wait delivers for the whole client, so the avatar may be done already and this one
  // then returns at once.
  waitDone(client, avatar);
  EXPECT_EQ(text.text(), "1;Anna;250");
  ASSERT_EQ(avatar.error(), "");
  std::optional<engine::Picture> picture = avatar.picture();
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width(), 3);
  EXPECT_EQ(picture->pixel(1, 1), 0x11223344u);
}

TEST_F(WebClientTest, APictureWithAGoodSignatureButBrokenInsideDecodesToNothing) {
  WebRequest request = client.getPicture(server.url("/png"));
  waitDone(client, request);
  // The fetch itself succeeds because the signature is right; only decoding, when picture() is
  // called, finds the damage.
  ASSERT_EQ(request.error(), "");
  EXPECT_FALSE(request.picture().has_value());
}

// One failing fetch: picture selects getPicture over get, and error is a part of the expected
// message, not all of it.
struct FailureCase {
  const char* path;
  bool picture;
  const char* error;
};

class WebFailureTest : public WebClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebFailureTest, EndsDoneWithAReason) {
  const FailureCase& c = GetParam();
  WebRequest request = c.picture ? client.getPicture(server.url(c.path)) : client.get(server.url(c.path));
  waitDone(client, request);
  ASSERT_TRUE(request.isDone());
  EXPECT_TRUE(request.hasError());
  EXPECT_NE(request.error().find(c.error), std::string::npos) << request.error();
}

INSTANTIATE_TEST_SUITE_P(Cases, WebFailureTest,
                         ::testing::Values(FailureCase{"/missing", false, "HTTP 404"},
                                           FailureCase{"/slow", false, "timed out"},
                                           FailureCase{"/big", false, "larger than 4096"},
                                           FailureCase{"/bigchunked", false, "larger than 4096"},
                                           FailureCase{"/html", true, "not a PNG or JPEG"}),
                         [](const auto& info) {
                           // Skips the leading slash, since test names may hold only letters,
                           // digits and underscores: "/html" becomes "htmlPicture".
                           return std::string(info.param.path + 1) + (info.param.picture ? "Picture" : "");
                         });

TEST_F(WebClientTest, ANoOneListeningPortIsAnError) {
  int port = 0;
  {
    // Lends a port number that was in use a moment ago; the server is gone at the end of the
    // block, so nothing should answer there.
    engine::testing::LoopbackServer closed;
    port = closed.port();
  }
  WebRequest request = client.get("http://127.0.0.1:" + std::to_string(port) + "/");
  waitDone(client, request);
  EXPECT_TRUE(request.hasError());
  EXPECT_EQ(request.text(), "");
}

TEST_F(WebClientTest, BecomesDoneOnlyWhenHandedOverOnTheGameThread) {
  WebRequest request = client.get(server.url("/held"));
  {
    // Waiting until the handler has the request rules out a pass merely because the worker had not
    // started yet.
    std::unique_lock lock(mutex);
    ASSERT_TRUE(heard.wait_for(lock, 5s, [this] { return asked; })) << "the request never reached the server";
  }
  client.deliverFinished();
  EXPECT_FALSE(request.isDone()) << "the server still holds the reply";
  EXPECT_EQ(client.pending(), 1u);
  {
    std::lock_guard lock(mutex);
    finish = true;
  }
  released.notify_all();
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (client.finishedWaiting() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  // The reply has reached the client but not the handle: finishedWaiting counts it, and pending
  // keeps counting it until deliverFinished hands it over.
  ASSERT_EQ(client.finishedWaiting(), 1u);
  EXPECT_FALSE(request.isDone()) << "the worker has the reply, the game thread has not taken it";
  EXPECT_EQ(request.text(), "");
  EXPECT_EQ(client.pending(), 1u);
  client.deliverFinished();
  EXPECT_TRUE(request.isDone());
  EXPECT_EQ(request.text(), "1;Anna;250");
  EXPECT_EQ(client.pending(), 0u);
  EXPECT_EQ(client.finishedWaiting(), 0u);
}

TEST_F(WebClientTest, ReleaseStopsARunningRequest) {
  WebRequest request = client.get(server.url("/slow"));
  request.release();
  EXPECT_TRUE(request.isDone());
  EXPECT_EQ(request.error(), "released");
  // The handle is done at once, but the client counts the request until its worker has stopped and
  // the result is collected. The loop allows at least a second for that, and the late outcome must
  // not replace "released".
  for (int i = 0; i < 500 && client.pending() > 0; ++i) {
    client.deliverFinished();
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_EQ(client.pending(), 0u);
  EXPECT_EQ(request.error(), "released");
}

TEST_F(WebClientTest, ClosingTheClientFailsWhatIsStillRunning) {
  // Held by pointer so the client can be destroyed while the request handle lives on and stays
  // readable.
  auto early = std::make_unique<WebClient>(testLimits());
  WebRequest request = early->get(server.url("/slow"));
  early.reset();
  EXPECT_TRUE(request.isDone());
  EXPECT_EQ(request.error(), "the game is closing");
}

TEST_F(WebClientTest, RefusesUnsafeAddressesWithoutConnecting) {
  for (const char* url : {"http://example.com/score", "file:///etc/passwd", "ftp://127.0.0.1/", "", "not a url"}) {
    WebRequest request = client.get(url);
    // Checked without waitDone: a refusal is decided inside get, before anything is queued, so
    // pending stays at zero.
    EXPECT_TRUE(request.isDone()) << url;
    EXPECT_TRUE(request.error().starts_with("refused")) << url << ": " << request.error();
  }
  EXPECT_EQ(client.pending(), 0u);
}

TEST(UrlPolicyTest, AllowsHttpsAnywhereAndHttpOnlyOnThisMachine) {
  for (const char* url : {"https://scores.example.com/post", "http://127.0.0.1:8080/x", "http://127.10.20.30/",
                          "http://localhost:9/", "http://LOCALHOST/", "http://[::1]:8080/"})
    EXPECT_EQ(UrlPolicy::refusal(url), "") << url;
  for (const char* url :
       {"http://example.com/", "http://10.0.0.1/", "http://127.0.0.1.example.com/", "http://localhost.example.com/",
        "http://[::2]/", "http://128.0.0.1/", "file:///tmp/x", "gopher://127.0.0.1/", "https://exa mple.com/", ""})
    EXPECT_NE(UrlPolicy::refusal(url), "") << url;
}

}  // namespace
