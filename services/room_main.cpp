/*
 * Runs the room service as a process: parse the options, bind, announce the address on stdout,
 * then serve until a signal calls Stop.
 */
#include <csignal>
#include <cstdio>
#include <thread>

#include "services/core/Log.h"
#include "services/http/SignalWatcher.h"
#include "services/room/RoomServer.h"
#include "services/room/RoomSettings.h"

int main(int argc, char** argv) {
  services::RoomOptions options;
  std::string error;
  if (!services::RoomSettings::Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "tramble-rooms: %s\n%s", error.c_str(), services::RoomSettings::Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(services::RoomSettings::Usage().c_str(), stdout);
    return 0;
  }
  services::RoomServer server(options);
  services::SignalWatcher signals([&](int) { server.Stop(); });
  if (!server.Open()) return 1;
  // Asks the server for the port, since --port 0 leaves the choice to the system.
  std::printf("linkRoom=ws://%s:%d/\n", options.host.c_str(), server.Port());
  // A piped stdout is buffered, so without this the address line could stay unseen while Run
  // blocks.
  std::fflush(stdout);
  services::Log::Line("rooms: serving on port " + std::to_string(server.Port()));
  server.Run();
  services::Log::Line("rooms: stopped");
  return 0;
}
