// The desktop host: it shows the store's screens through the game's
// HostScreens and answers the receiver by name between frames.
#include "engine/platform/DesktopHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/platform/HostInbox.h"
#include "tests/support/EngineTest.h"

namespace {

// Screens whose answers the test gives.
struct FakeScreens final : engine::platform::HostScreens {
  // Both pointers lead to members of the fixture, so what was shown and the waiting callback stay
  // readable after the host takes ownership of these screens or Install replaces that host.
  std::vector<std::string>* shown;
  std::function<void(bool)>* pending;
  FakeScreens(std::vector<std::string>* s, std::function<void(bool)>* p) : shown(s), pending(p) {}
  // Keeps the callback instead of calling it, which leaves the moment and the outcome of the video
  // to the test. One slot serves videos and the quit question, so a second request replaces a
  // callback not yet used.
  void showVideo(const std::string& parameter, std::function<void(bool)> done) override {
    shown->push_back("video " + parameter);
    *pending = std::move(done);
  }
  void confirmQuit(std::function<void(bool)> done) override {
    shown->push_back("quit?");
    *pending = std::move(done);
  }
  void showAlert(const std::string& text) override { shown->push_back("alert " + text); }
  void showToast(const std::string& text) override { shown->push_back("toast " + text); }
};

// The scene object the host answers.
class Heard : public engine::Component {
 public:
  // Each entry joins the name the host called and the info it passed, so one string checks both:
  // "double" sent to callMsg becomes "callMsg double".
  std::vector<std::string> messages;
  void Msg(const std::string& info) { messages.push_back("callMsg " + info); }
  void Fail(const std::string& info) { messages.push_back("callFail " + info); }
  void Channel(const std::string& info) { messages.push_back("callChannel " + info); }
  const engine::MethodTable* methods() const override {
    // Built on the first call and shared by every Heard. The host's names differ from the C++
    // method names, so this table is the link between them.
    static const auto table = engine::MethodTable::of<Heard>(
        {{"callMsg", &Heard::Msg}, {"callFail", &Heard::Fail}, {"callChannel", &Heard::Channel}});
    return &table;
  }
};

class DesktopHostTest : public engine::testing::EngineTest {
 protected:
  engine::testing::TempFolder folder;
  std::vector<std::string> shown;
  std::function<void(bool)> pending;
  Heard* heard = nullptr;
  engine::platform::DesktopHost* host = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    // The object's name has to equal the receiver name Install gives the host, since answers are
    // delivered by name.
    heard = engine::GameObject::create("AndroidObject")->addComponent<Heard>();
    Install(folder / "channel.json");
  }
  void Install(const std::filesystem::path& channel) {
    auto h = std::make_unique<engine::platform::DesktopHost>("AndroidObject",
                                                             std::make_unique<FakeScreens>(&shown, &pending), channel);
    // Taken before the move below, which leaves h null. The bridge owns the host from then on.
    host = h.get();
    engine::platform::HostBridge::install(std::move(h));
  }
  // Finishes the waiting screen and runs the frame that delivers the answer. A screen must be
  // waiting, because calling an empty std::function throws.
  void Answer(bool yes) {
    auto done = std::move(pending);
    done(yes);
    engine::Loop::runFrame(1.f / 60);
  }
};

TEST_F(DesktopHostTest, AVideoWatchedOrClosedIsAnsweredOnTheNextFrame) {
  EXPECT_TRUE(engine::platform::HostBridge::Call("ADShowVideo", "double"));
  EXPECT_EQ(shown, std::vector<std::string>{"video double"});
  // Done by hand rather than through Answer, which would run the frame at once and hide the gap
  // checked here.
  auto done = std::move(pending);
  done(true);
  EXPECT_TRUE(heard->messages.empty()) << "not inside the click that finished it";
  engine::Loop::runFrame(1.f / 60);
  EXPECT_EQ(heard->messages, std::vector<std::string>{"callMsg double"});

  engine::platform::HostBridge::Call("TestADShowVideo", "");
  Answer(false);
  ASSERT_EQ(heard->messages.size(), 2u);
  // rfind with position 0 tests for a prefix; the info after it is left open.
  EXPECT_EQ(heard->messages[1].rfind("callFail ", 0), 0u);
}

TEST_F(DesktopHostTest, TheQuitFlowAsksFirst) {
  engine::platform::HostBridge::Call("ADShowQuit", "");
  // The no comes first: once a yes has set the flag, it could no longer show that a no leaves it
  // alone.
  Answer(false);
  EXPECT_FALSE(engine::Application::quitRequested());
  engine::platform::HostBridge::Call("ADShowQuit", "");
  Answer(true);
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(DesktopHostTest, AlertsToastsAndAdvertisingMoments) {
  engine::platform::HostBridge::Call("ADShowAlert", "+1");
  engine::platform::HostBridge::Call("ADShowTost", "no video");
  // Capture starts after the alert and the toast, so only the two calls below count towards the
  // single line. Neither of them reaches the screens.
  engine::LogCapture log;
  EXPECT_TRUE(engine::platform::HostBridge::Call("ADShowNative", "101"));
  engine::platform::HostBridge::Call("ADShowNative", "106");
  EXPECT_EQ(shown, (std::vector<std::string>{"alert +1", "toast no video"}));
  EXPECT_EQ(log.lines().size(), 1u) << "a moment with nothing to show is noted once";
}

// The file's text goes to the game as it is (the game reads it strictly);
// one that cannot be a description goes as nothing, which keeps the defaults.
TEST_F(DesktopHostTest, TheChannelDescriptionComesFromTheSettingsFile) {
  const std::string json = R"({"channelName":"oppo","mail":"help@tramble.cn"})";
  std::ofstream(folder / "channel.json") << json;
  // 70 * 1024 is 71680 bytes, a size at which the file's text is not sent.
  std::ofstream(folder / "huge.json") << std::string(70 * 1024, ' ');
  struct Case {
    std::filesystem::path file;
    std::string sent;
  };
  // Besides a good file: one that is missing, one too large, a folder in place of a file, and no
  // path at all. These four expect "callChannel " with nothing after the space.
  for (const Case& c : {Case{folder / "channel.json", json}, Case{folder / "missing.json", ""},
                        Case{folder / "huge.json", ""}, Case{folder.path(), ""}, Case{"", ""}}) {
    Install(c.file);
    heard->messages.clear();
    engine::platform::HostBridge::Call("onChannelInfo", "");
    engine::Loop::runFrame(1.f / 60);
    EXPECT_EQ(heard->messages, std::vector<std::string>{"callChannel " + c.sent}) << c.file;
  }
}

TEST_F(DesktopHostTest, AnAnswerForAnObjectThatIsGoneIsDropped) {
  engine::LogCapture log;
  // Posted straight to the inbox, past the host, to name an object the scene does not have.
  engine::platform::HostInbox::post({"Nobody", "callMsg", "ok"});
  engine::Loop::runFrame(1.f / 60);
  EXPECT_TRUE(log.contains("no object \"Nobody\""));
  // The message leaves the queue although nobody took it, so it is not tried again on later
  // frames.
  EXPECT_TRUE(engine::platform::HostInbox::pending().empty());
}

}  // namespace
