// The store-channel description: read strictly from the host's JSON, handed
// to the one waiting caller, and shown by the store rows with a plain mail.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bridge/ADEvent.h"
#include "game/bridge/AdShowView.h"
#include "game/bridge/AdvertisingSystem.h"
#include "game/bridge/ChannelDescription.h"
#include "game/state/Modules.h"
#include "tests/game/bridge/BridgeFixture.h"

namespace {

// One text for the parser with the return value and the full object expected afterwards.
// `expected` matters for refused texts too: there it equals the starting description, which proves
// that a failed parse wrote nothing.
struct Description {
  const char* name;
  const char* json;
  bool parsed;
  ChannelObj expected;
};

// Starts from a known description, so "kept" is visible.
ChannelObj Before() { return ChannelObj{Channel::vivo, "old@example.com", true, true, true, true}; }

class ChannelJson : public ::testing::TestWithParam<Description> {};

// Fields are compared one at a time, so a failure names the field that was misread. All four flags
// start as true, which means that a false in the result can only have come from the text.
TEST_P(ChannelJson, ReadsOnlyWhatIsRight) {
  ChannelObj got = Before();
  EXPECT_EQ(ChannelDescription::Parse(GetParam().json, got), GetParam().parsed);
  const ChannelObj& want = GetParam().expected;
  EXPECT_EQ(got.initChannel, want.initChannel);
  EXPECT_EQ(got.mail, want.mail);
  EXPECT_EQ(got.moreGames, want.moreGames);
  EXPECT_EQ(got.ysclBtn, want.ysclBtn);
  EXPECT_EQ(got.showMail, want.showMail);
  EXPECT_EQ(got.showAdIcon, want.showAdIcon);
}

// An unknown channel name gives Null, but a name of the wrong type keeps vivo. One bad field
// doesn't stop the others: showAdIcon is still read after five wrong types, and a 0 is not taken
// for false. In CutShort the channel name is complete before the text breaks off, yet vivo stays,
// so nothing may be stored until the whole text has parsed.
INSTANTIATE_TEST_SUITE_P(
    Bridge, ChannelJson,
    ::testing::Values(Description{"Good",
                                  R"({"channelName":"oppo","mail":"help@tramble.cn","moreGames":false,"ysclBtn":true,)"
                                  R"("showMail":false,"showAdIcon":false})",
                                  true,
                                  {Channel::oppo, "help@tramble.cn", false, true, false, false}},
                      Description{"UnknownChannelIsNull",
                                  R"({"channelName":"googleplay"})",
                                  true,
                                  {Channel::Null, "old@example.com", true, true, true, true}},
                      Description{"WrongTypesKeepTheValues",
                                  R"({"channelName":7,"mail":["x"],"moreGames":"no","ysclBtn":0,"showMail":null,)"
                                  R"("showAdIcon":false})",
                                  true,
                                  {Channel::vivo, "old@example.com", true, true, true, false}},
                      Description{"Garbage", "channel=oppo; mail=x", false, Before()},
                      Description{"NotAnObject", R"(["oppo"])", false, Before()},
                      Description{"CutShort", R"({"channelName":"oppo","mail":)", false, Before()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelMail, IsShownWithoutItsMarkup) {
  EXPECT_EQ(ChannelDescription::PlainText("<color=red>help</color>@<b>tramble</b>.cn"), "help@tramble.cn");
  // Angle brackets alone don't make a tag: "< b >" has a space after the bracket and "<3" is not
  // closed, so both stay.
  EXPECT_EQ(ChannelDescription::PlainText("a < b > c <3"), "a < b > c <3") << "no tag, nothing taken";
  // Removing the inner tags turns "<<b>b>" into "<b>" and "<</b>/b>" into "</b>". A single pass
  // would therefore leave "<b>big</b>"; the stripping has to go on until no tag remains.
  EXPECT_EQ(ChannelDescription::PlainText("<<b>b>big<</b>/b>"), "big") << "a tag joined from the pieces around another";
}

// The callback is used up by the first description. The second one still updates the receiver's
// own copy, so the two can differ afterwards: oppo at the caller, vivo at the receiver.
TEST_F(BridgeFixture, TheHostsDescriptionReachesTheWaitingCallerOnce) {
  int heard = 0;
  ChannelObj got;
  AdvertisingSystem::RequestChannel([&](const ChannelObj& c) {
    ++heard;
    got = c;
  });
  // A reply is only queued here and arrives during the next frame. Each reply gets its own frame,
  // so the first is fully handled before the second is sent.
  host->reply("callChannel", R"({"channelName":"oppo","mail":"m@x.cn","showAdIcon":true})");
  Frame();
  host->reply("callChannel", R"({"channelName":"vivo"})");
  Frame();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(got.initChannel, Channel::oppo);
  EXPECT_TRUE(got.showAdIcon);
  EXPECT_EQ(receiver->initChannel, Channel::vivo) << "the receiver keeps the last one";
}

TEST_F(BridgeFixture, AnEmptyDescriptionKeepsTheDefaults) {
  // Each value starts as the opposite of the default. If the callback were not run for an empty
  // description, these values would remain and the checks below would fail.
  ChannelObj got{Channel::oppo, "x", true, true, true, true};
  AdvertisingSystem::RequestChannel([&](const ChannelObj& c) { got = c; });
  host->reply("callChannel", "");
  Frame();
  EXPECT_EQ(got.initChannel, Channel::Null);
  EXPECT_FALSE(got.moreGames || got.ysclBtn || got.showMail || got.showAdIcon);
}

// The settings' store row, as a channel that shows everything sets it.
TEST_F(BridgeFixture, TheStoreRowShowsWhatTheChannelAllowsWithAPlainMail) {
  // The answer must be prepared before the row is shown, because the row asks for the channel as
  // it starts up. The receiver's own request was made earlier, in the fixture's SetUp, and got no
  // such answer.
  host->whenCalled("onChannelInfo", "callChannel",
                   R"({"channelName":"huawei","mail":"<size=90>help@tramble.cn</size>","moreGames":true,)"
                   R"("ysclBtn":false,"showMail":true})");
  engine::GameObject* row = engine::GameObject::create("RowStore");
  // The row stays inactive until its buttons and mail text are assigned, so the view doesn't start
  // with null fields.
  row->setActive(false);
  auto* view = row->addComponent<AdShowView>();
  view->btnYscl = engine::GameObject::create("ButtonYscl", &row->transform());
  view->btnMore = engine::GameObject::create("ButtonMore", &row->transform());
  view->textMail = engine::GameObject::create("TextMail", &row->transform())->addComponent<engine::Text>();
  row->setActive(true);
  Frame();
  EXPECT_FALSE(view->btnYscl->activeSelf());
  EXPECT_TRUE(view->btnMore->activeSelf());
  EXPECT_TRUE(view->textMail->gameObject().activeSelf());
  // The size tag is stripped from the mail and the "Email:" label put in front. Rich text is
  // switched off as well, so any markup that remained would not be applied as formatting.
  EXPECT_EQ(view->textMail->text, "Email:help@tramble.cn");
  EXPECT_FALSE(view->textMail->richText);

  // Drops the channel request made while the row started, leaving the click's calls alone in the
  // list.
  host->clearCalls();
  view->ButtonMoreClick();
  EXPECT_EQ(host->callsOf("ADShowMoreExciting").size(), 1u);
}

}  // namespace
