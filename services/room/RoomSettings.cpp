/*
 * Turns the command line into RoomOptions by registering a handler per option with an OptionReader
 * and then reading the arguments once. Handlers write into the caller's options, so a failed parse
 * may leave some of them changed. Checks that involve several options come after the read, so the
 * order of options on the command line does not matter to them.
 */
#include "services/room/RoomSettings.h"

#include "services/app/ServiceSettings.h"
#include "services/core/OptionReader.h"

namespace services {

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
  OptionReader reader;
  // The value is stored before it is judged, so an empty host is rejected but has by then replaced
  // the default.
  reader.Value("--host", [&](const std::string& v) {
    options.host = v;
    return !v.empty();
  });
  reader.Value("--port", [&](const std::string& v) { return OptionReader::Whole(v, 0, 65535, options.port); });
  reader.Value("--race-seconds",
               [&](const std::string& v) { return OptionReader::Number(v, 5.0, 3600.0, options.raceSeconds); });
  reader.Value("--max-avatar", [&](const std::string& v) {
    return OptionReader::Whole<std::size_t>(v, 1024, 1 << 20, options.maxAvatar);
  });
  reader.Value("--max-frame", [&](const std::string& v) {
    return OptionReader::Whole<std::size_t>(v, 512, 1 << 18, options.maxFrame);
  });
  reader.Value("--max-players",
               [&](const std::string& v) { return OptionReader::Whole(v, 2, 1000000, options.maxPlayers); });
  reader.Flag("--allow-plain-ws", options.allowPlainWs);
  if (!reader.Read(args, options.help, error)) return false;
  if (options.help) return true;
  if (!ServiceSettings::IsLoopback(options.host) && !options.allowPlainWs) {
    error = "a public address needs TLS: put a TLS proxy in front and pass --allow-plain-ws";
    return false;
  }
  return true;
}

}  // namespace services
