// What the host application sends the game: after a line "--- callMsg",
// "--- callFail" or "--- callChannel" the text up to the next such line is
// that message's argument, delivered to "AndroidObject" through the inbox
// between frames as a phone host's would be; "--- video" asks for a rewarded
// video first (its text is the parameter; "test" in it asks for the test
// variant). The text before the first line is read as a channel description
// on its own. Whatever arrives, a video pays at most once, the receiver's
// description is what the last good JSON said, and the mail line shown
// carries no markup.
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/HostInbox.h"
#include "engine/platform/RecordingHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fuzz/FuzzInput.h"
#include "game/bridge/AdAndroidMessage.h"
#include "game/bridge/AdShowView.h"
#include "game/bridge/AdvertisingSystem.h"
#include "game/bridge/ChannelDescription.h"
#include "tests/support/ResetProcess.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

// Markup left in a text would still be taken out by another pass.
void requirePlain(const std::string& text) { require(ChannelDescription::PlainText(text) == text); }

void readAlone(const std::string& json) {
  ChannelObj read;
  ChannelDescription::Parse(json, read);
  require(ChannelDescription::ChannelOf(ChannelDescription::NameOf(read.initChannel)) == read.initChannel);
  requirePlain(ChannelDescription::PlainText(read.mail));
}

// The settings' store row, so each description reaches the screen.
engine::Text* storeRow() {
  engine::GameObject* row = engine::GameObject::create("StoreRow");
  row->addComponent<engine::RectTransform>();
  engine::GameObject* mail = engine::GameObject::create("textMail", &row->transform());
  auto* text = mail->addComponent<engine::Text>();
  auto* view = row->addComponent<AdShowView>();
  view->textMail = text;
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 16384) return -1;
  tramble::testing::ResetProcess();
  auto* host = engine::platform::RecordingHost::Install(AdAndroidMessage::objectName);
  AdAndroidMessage* receiver = AdAndroidMessage::Create()->getComponent<AdAndroidMessage>();
  engine::Text* mail = storeRow();

  const auto parts = fuzz::SplitParts(data, size);
  std::vector<int> heard;  // how often each video's caller was answered
  heard.reserve(parts.size());
  readAlone(parts.front().text);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const fuzz::Part& part = parts[i];
    if (part.name == "video") {
      const std::size_t request = heard.size();
      heard.push_back(0);
      AdvertisingSystem::Video(part.text, [&heard, request](bool) { require(++heard[request] == 1); },
                               part.text.find("test") != std::string::npos);
      continue;
    }
    const ChannelObj before = receiver->Description();
    engine::platform::HostInbox::post({AdAndroidMessage::objectName, part.name, part.text});
    engine::platform::HostInbox::deliver();
    if (part.name == "callChannel") {
      ChannelObj expected = before;
      if (!part.text.empty()) ChannelDescription::Parse(part.text, expected);
      const ChannelObj now = receiver->Description();
      require(now.initChannel == expected.initChannel && now.mail == expected.mail &&
              now.moreGames == expected.moreGames && now.ysclBtn == expected.ysclBtn &&
              now.showMail == expected.showMail && now.showAdIcon == expected.showAdIcon);
      // What the row shows, as a dialog opening now would show it.
      auto* view = mail->gameObject().transform().parent()->gameObject().getComponent<AdShowView>();
      view->Apply(now);
      requirePlain(mail->text);
    }
  }
  require(host->calls().size() >= heard.size());
  tramble::testing::ResetProcess();
  return 0;
}
