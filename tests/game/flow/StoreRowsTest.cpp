// What the store channel lets the screens show: the privacy-policy and
// more-games buttons and the service mail on the menu and in the settings,
// the icon advertisement's place, and the exit box that an "oppo" store
// skips. The channel comes from the host after the game is up, as a phone
// host's late answer would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/RecordingHost.h"
#include "engine/ui/Text.h"
#include "game/bridge/AdAndroidMessage.h"
#include "game/flow/ExitGameBox.h"
#include "game/state/Modules.h"

namespace {
using engine::platform::RecordingHost;
constexpr int kEscape = static_cast<int>(engine::Key::Escape);

struct ChannelCase {
  const char* name;
  const char* json;
  bool policy, more, mail;
  const char* mailText;  // the settings' line; the menu's has the Chinese prefix
  bool icon;
  friend void PrintTo(const ChannelCase& c, std::ostream* out) { *out << c.name; }
};

class StoreRows : public MenuGame, public ::testing::WithParamInterface<ChannelCase> {
 protected:
  RecordingHost* host = nullptr;
  void SetUp() override {
    MenuGame::SetUp();
    Launch();
    host = RecordingHost::Install(AdAndroidMessage::objectName);
  }
  void Hear(const char* json) {
    host->reply("callChannel", json);
    Frames(2);
  }
  static engine::GameObject* InRow(const char* parent, const char* child) { return ShownIn(parent, child); }
};

TEST_P(StoreRows, ShowWhatTheChannelAllowsAndCallTheHost) {
  const ChannelCase& c = GetParam();
  Hear(c.json);
  ASSERT_NE(Shown("StoreRow"), nullptr);
  EXPECT_EQ(InRow("StoreRow", "ButtonPrivacyPolicy") != nullptr, c.policy);
  EXPECT_EQ(InRow("StoreRow", "ButtonMoreGames") != nullptr, c.more);
  const std::string menuMail = InRow("StoreRow", "textMail") ? TextOf(InRow("StoreRow", "textMail")) : "<hidden>";
  EXPECT_EQ(menuMail, c.mail ? std::string("客服邮箱:") + c.mailText : "<hidden>");
  EXPECT_EQ(host->callsOf("showIconNavtive").size(), c.icon ? 1u : 0u) << "the icon advertisement, once";

  Key(kEscape);  // the settings
  ASSERT_NE(Shown("mesSetting"), nullptr);
  const char* row = "mesSetting";
  EXPECT_EQ(InRow(row, "Panel/StoreRow/ButtonPrivacyPolicy") != nullptr, c.policy);
  EXPECT_EQ(InRow(row, "Panel/StoreRow/ButtonMoreGames") != nullptr, c.more);
  engine::GameObject* mail = InRow(row, "Panel/StoreRow/textMail");
  EXPECT_EQ(mail ? TextOf(mail) : "<hidden>", c.mail ? std::string("Email:") + c.mailText : "<hidden>");
  if (!c.policy || !c.more) return;
  host->clearCalls();
  Tap(InRow(row, "Panel/StoreRow/ButtonPrivacyPolicy"));
  Tap(InRow(row, "Panel/StoreRow/ButtonMoreGames"));
  EXPECT_EQ(host->calls(), (std::vector<RecordingHost::Call>{{"YinSiZhengCe", ""}, {"ADShowMoreExciting", ""}}));
}

INSTANTIATE_TEST_SUITE_P(
    Channels, StoreRows,
    ::testing::Values(ChannelCase{"NothingSaid", "", false, false, false, "", false},
                      ChannelCase{
                          "Everything",
                          R"({"channelName":"vivo","mail":"<b>kefu</b>@tramble.cn","moreGames":true,"ysclBtn":true,)"
                          R"("showMail":true,"showAdIcon":true})",
                          true, true, true, "kefu@tramble.cn", true},
                      ChannelCase{"MailOnly", R"({"channelName":"huawei","mail":"help@tramble.cn","showMail":true})",
                                  false, false, true, "help@tramble.cn", false},
                      ChannelCase{"WrongTypesKeepTheDefaults",
                                  R"({"channelName":5,"ysclBtn":"yes","showMail":1,"showAdIcon":[true]})", false, false,
                                  false, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing on screen opens the exit box yet, so it is asked directly here.
TEST_F(StoreRows, TheExitBoxQuitsAtOnceOnlyOnTheOppoStore) {
  ExitGameBox* box = nullptr;
  for (const auto& o : engine::World::current().objects())
    if (auto* b = o->getComponent<ExitGameBox>()) box = b;
  ASSERT_NE(box, nullptr);
  box->ShowExitGameBox();
  EXPECT_NE(Shown("ExitGameBox"), nullptr) << "the default store asks first";
  EXPECT_TRUE(host->callsOf("ADShowQuit").empty());
  box->HideExitGameBox();
  Frames(60);

  Hear(R"({"channelName":"oppo"})");
  box->ShowExitGameBox();
  EXPECT_EQ(Shown("ExitGameBox"), nullptr);
  EXPECT_EQ(host->callsOf("ADShowQuit").size(), 1u);
}

}  // namespace
