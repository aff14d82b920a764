#pragma once
// The host's store-channel description, a JSON object:
//   {"channelName": "oppo", "mail": "help@example.com",
//    "moreGames": true, "ysclBtn": true, "showMail": true, "showAdIcon": false}
// read strictly: text that is not such an object changes nothing, a field of
// the wrong type keeps its value, an unknown channel name is `Null`; each is
// said in the log.
#include <string>
#include <string_view>

#include "game/bridge/Channel.h"

class ChannelDescription {
 public:
  // Reads `json` over `into`; false when the text is not a JSON object.
  static bool Parse(const std::string& json, ChannelObj& into);
  // The enum value of a channel name; `Null` for any other text.
  static Channel ChannelOf(std::string_view name);
  static const char* NameOf(Channel channel);
  // The mail line as plain text: markup the host may have sent ("<b>",
  // "<color=red>", ...) is taken out, so it can neither restyle the screen
  // nor hide words.
  static std::string PlainText(std::string_view text);

 private:
  static std::string OnePass(std::string_view text);
};
