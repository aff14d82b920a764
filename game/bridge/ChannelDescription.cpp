/*
 * Reads the host's channel description into a ChannelObj and strips markup from text. Parse writes
 * only the fields that are present with the right type, so what the caller's object held before
 * serves as the default. Channel names are looked up in one table for both directions. PlainText
 * repeats OnePass, which asks tagLength at each "<" how much to skip.
 */
#include "game/bridge/ChannelDescription.h"

#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"

namespace {

// A new channel needs a row here and a larger array size; without the row its name reads as Null
// and NameOf calls it "Null".
constexpr std::array<std::pair<Channel, const char*>, 8> kNames{{
    {Channel::Null, "Null"},
    {Channel::vivo, "vivo"},
    {Channel::huawei, "huawei"},
    {Channel::huawei_o, "huawei_o"},
    {Channel::huawei_blank, "huawei_blank"},
    {Channel::test, "test"},
    {Channel::xiaomi, "xiaomi"},
    {Channel::oppo, "oppo"},
}};

// A missing key is silent and keeps the value; a number or the text "true" is not converted but
// logged.
void readFlag(const nlohmann::json& object, const char* key, bool& into) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (it->is_boolean())
    into = it->get<bool>();
  else
    engine::log("channel description: \"", key, "\" is not true or false; kept ", into ? "true" : "false");
}

// A tag is "<", an optional "/", a letter, then anything but "<" up to ">".
std::size_t tagLength(std::string_view text, std::size_t at) {
  // `at` is the index of a "<". The result counts both brackets, 0 meaning no tag: "<b>" gives 3,
  // while "< b>" gives 0 because a space follows the bracket.
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == '/') ++i;
  // The cast is needed because char may be signed, and isalpha is undefined for the negative
  // values that non-ASCII bytes would give.
  if (i >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i]))) return 0;
  for (; i < text.size(); ++i) {
    // In "<a<b>" the first bracket is thus plain text, and the second is tried on its own when the
    // scan reaches it.
    if (text[i] == '<') return 0;
    if (text[i] == '>') return i - at + 1;
  }
  return 0;
}

}  // namespace

// Compares exactly, including case: "oppo" is found, "OPPO" gives Null.
Channel ChannelDescription::ChannelOf(std::string_view name) {
  for (const auto& [channel, text] : kNames)
    if (name == text) return channel;
  return Channel::Null;
}

const char* ChannelDescription::NameOf(Channel channel) {
  for (const auto& [c, text] : kNames)
    if (c == channel) return text;
  return "Null";
}

bool ChannelDescription::Parse(const std::string& json, ChannelObj& into) {
  // With exceptions off, malformed text yields a discarded value, which is not an object either,
  // so the one check below covers both cases.
  const nlohmann::json object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) {
    engine::log("channel description: not a JSON object; the channel stays ", NameOf(into.initChannel));
    return false;
  }
  if (auto it = object.find("channelName"); it != object.end()) {
    if (!it->is_string()) {
      engine::log("channel description: \"channelName\" is not text; the channel stays ", NameOf(into.initChannel));
    } else {
      const std::string name = it->get<std::string>();
      // An unknown name does replace the earlier channel with Null, unlike a field of the wrong
      // type, which leaves it alone.
      into.initChannel = ChannelOf(name);
      if (into.initChannel == Channel::Null && name != "Null")
        engine::log("channel description: unknown channel \"", name, "\"; taken as Null");
    }
  }
  if (auto it = object.find("mail"); it != object.end()) {
    if (it->is_string())
      into.mail = it->get<std::string>();
    else
      engine::log("channel description: \"mail\" is not text; kept");
  }
  readFlag(object, "moreGames", into.moreGames);
  readFlag(object, "ysclBtn", into.ysclBtn);
  readFlag(object, "showMail", into.showMail);
  readFlag(object, "showAdIcon", into.showAdIcon);
  return true;
}

// One pass can join the pieces around a tag into a new one ("<<b>b>"
// leaves "<b>"), so passes go on until one takes nothing out; each pass
// that does is shorter, so this ends.
std::string ChannelDescription::PlainText(std::string_view text) {
  std::string out = OnePass(text);
  // Comparing sizes is enough, since a pass only leaves characters out and never changes one.
  for (std::string next = OnePass(out); next.size() != out.size(); next = OnePass(out)) out = std::move(next);
  return out;
}

// Scans left to right and copies whatever is not a tag, so "3 < 5" comes through whole and
// "<b>Hi</b>" becomes "Hi".
std::string ChannelDescription::OnePass(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (std::size_t n = tagLength(text, i)) {
        i += n;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}
