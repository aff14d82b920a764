// A rewarded video is one pending request at the receiver: the host's answer
// reaches the last caller once, and only while the screen that asked still
// shows; a late or unsolicited success grants nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/bridge/AdvertisingSystem.h"
#include "tests/game/bridge/BridgeFixture.h"

namespace {

// What each caller heard, in order: "A+" for caller A told "watched".
using Heard = std::vector<std::string>;

// One event in a script. `info` is the text sent along with an answer; Ask and HideScreen don't
// use it.
struct Step {
  enum Kind { Ask, HideScreen, Answer } kind;
  std::string what = {};  // the caller (Ask) or the answer (Answer)
  std::string info = {};
};

// A sequence of events with what the callers must have heard by the end. `stillPending` tells
// apart two silent endings: a request still waiting and one that was dropped.
struct Script {
  const char* name;
  std::vector<Step> steps;
  Heard heard;
  bool stillPending;
};

class VideoAnswers : public BridgeFixture, public ::testing::WithParamInterface<Script> {};

TEST_P(VideoAnswers, ReachTheCallerAsTheScriptSays) {
  // Passed with each request as the screen that asked; hiding it later makes a success count as
  // too late.
  engine::GameObject* screen = engine::GameObject::create("mesNotEnoughKey");
  Heard heard;
  for (const Step& step : GetParam().steps) {
    switch (step.kind) {
      case Step::Ask:
        // `who` is copied into the callback because it must outlast this step, while `heard` is
        // shared by reference so that all callers write to one list.
        ASSERT_TRUE(AdvertisingSystem::Video(
            "apply", [&heard, who = step.what](bool ok) { heard.push_back(who + (ok ? "+" : "-")); }, false, screen));
        break;
      case Step::HideScreen: screen->setActive(false); break;
      case Step::Answer:
        // The frame runs before the next step, so a script's answers are handled one by one and in
        // order.
        host->reply(step.what, step.info);
        Frame();
        break;
    }
  }
  EXPECT_EQ(heard, GetParam().heard);
  EXPECT_EQ(receiver->VideoPending(), GetParam().stillPending);
}

// An empty success neither pays nor ends the request, so a later "ok" still rewards A. A failure
// does end it, and the success after it is ignored. When the screen is hidden, the answer uses up
// the request without telling A. With two requests B replaces A, and A hears nothing, not even
// "A-".
INSTANTIATE_TEST_SUITE_P(
    Bridge, VideoAnswers,
    ::testing::Values(Script{"Watched", {{Step::Ask, "A"}, {Step::Answer, "callMsg", "ok"}}, {"A+"}, false},
                      Script{"NotWatched", {{Step::Ask, "A"}, {Step::Answer, "callFail", "closed"}}, {"A-"}, false},
                      Script{"SuccessIsHeardOnce",
                             {{Step::Ask, "A"}, {Step::Answer, "callMsg", "ok"}, {Step::Answer, "callMsg", "ok"}},
                             {"A+"},
                             false},
                      Script{"EmptySuccessKeepsItPending",
                             {{Step::Ask, "A"}, {Step::Answer, "callMsg", ""}, {Step::Answer, "callMsg", "ok"}},
                             {"A+"},
                             false},
                      Script{"EmptySuccessAlone", {{Step::Ask, "A"}, {Step::Answer, "callMsg", ""}}, {}, true},
                      Script{
                          "Unsolicited", {{Step::Answer, "callMsg", "ok"}, {Step::Answer, "callFail", "x"}}, {}, false},
                      Script{"LateAfterTheScreenClosed",
                             {{Step::Ask, "A"}, {Step::HideScreen}, {Step::Answer, "callMsg", "ok"}},
                             {},
                             false},
                      Script{"LateAfterAFailure",
                             {{Step::Ask, "A"}, {Step::Answer, "callFail", "closed"}, {Step::Answer, "callMsg", "ok"}},
                             {"A-"},
                             false},
                      Script{"TwoRequestsOnlyTheSecondIsRewarded",
                             {{Step::Ask, "A"}, {Step::Ask, "B"}, {Step::Answer, "callMsg", "ok"}},
                             {"B+"},
                             false}),
    [](const auto& info) { return std::string(info.param.name); });

// With no request pending, the success is still logged as received, followed by a note that it
// granted nothing. The log is the one trace such an answer leaves.
TEST_F(BridgeFixture, AnUnsolicitedSuccessIsLogged) {
  engine::LogCapture log;
  host->reply("callMsg", "ok");
  Frame();
  EXPECT_TRUE(log.contains("接收成功"));
  EXPECT_TRUE(log.contains("nothing granted"));
}

// After the reset no host is installed, yet creating the receiver must still work. Video then
// returns false, leaves nothing pending and doesn't run the callback, so a caller has to check the
// return value to learn of the refusal.
TEST(VideoWithoutAHost, IsRefusedAtOnceSoTheCallerCanSaySo) {
  tramble::testing::ResetProcess();
  AdAndroidMessage::Create();
  bool heard = false;
  EXPECT_FALSE(AdvertisingSystem::Video("Key", [&](bool) { heard = true; }));
  EXPECT_FALSE(AdAndroidMessage::Instance()->VideoPending());
  EXPECT_FALSE(heard);
  tramble::testing::ResetProcess();
}

}  // namespace
