#include "services/room/RoomSettings.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "services/app/ServiceSettings.h"

namespace services {
namespace {

template <class Number>
bool ToNumber(const std::string& text, Number low, Number high, Number& out) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high)) return false;
  out = value;
  return true;
}

}  // namespace

std::string RoomSettings::Usage() {
  return "usage: tramble-rooms [options]\n"
         "  --host ADDR          listen address (127.0.0.1; a public one needs --allow-plain-ws behind a TLS proxy)\n"
         "  --port N             port, 0 for any free one (8090)\n"
         "  --race-seconds S     a race still running after S seconds is decided on score (120)\n"
         "  --max-avatar BYTES   largest avatar picture relayed (65536)\n"
         "  --max-frame BYTES    largest live-view frame relayed (8192)\n"
         "  --max-players N      open connections in all (2000)\n"
         "  --allow-plain-ws     listen on a public address without TLS (a TLS proxy in front)\n"
         "  --help               this text\n";
}

bool RoomSettings::Parse(const std::vector<std::string>& args, RoomOptions& options, std::string& error) {
  using Setter = std::function<bool(const std::string&)>;
  const std::map<std::string, Setter> setters = {
      {"--host",
       [&](const std::string& v) {
         options.host = v;
         return !v.empty();
       }},
      {"--port", [&](const std::string& v) { return ToNumber(v, 0, 65535, options.port); }},
      {"--race-seconds", [&](const std::string& v) { return ToNumber(v, 5.0, 3600.0, options.raceSeconds); }},
      {"--max-avatar",
       [&](const std::string& v) { return ToNumber<std::size_t>(v, 1024, 1 << 20, options.maxAvatar); }},
      {"--max-frame", [&](const std::string& v) { return ToNumber<std::size_t>(v, 512, 1 << 18, options.maxFrame); }},
      {"--max-players", [&](const std::string& v) { return ToNumber(v, 2, 1000000, options.maxPlayers); }},
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    if (name == "--help" || name == "-h") {
      options.help = true;
      return true;
    }
    if (name == "--allow-plain-ws") {
      options.allowPlainWs = true;
      continue;
    }
    std::string value;
    auto equals = name.find('=');
    if (equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    }
    auto setter = setters.find(name);
    if (setter == setters.end()) {
      error = "unknown option " + name;
      return false;
    }
    if (!setter->second(value)) {
      error = "bad value for " + name + ": \"" + value + "\"";
      return false;
    }
  }
  if (!ServiceSettings::IsLoopback(options.host) && !options.allowPlainWs) {
    error = "a public address needs TLS: put a TLS proxy in front and pass --allow-plain-ws";
    return false;
  }
  return true;
}

}  // namespace services
