#pragma once

#include <cstddef>
#include <string>

namespace services {

struct RoomOptions {
  std::string host = "127.0.0.1";
  int port = 8090;
  double raceSeconds = 120;       // a race still running then is decided on score
  std::size_t maxAvatar = 65536;  // bytes of one avatar picture
  std::size_t maxFrame = 8192;    // bytes of one live-view frame (60 x 80 JPEG)
  int maxPlayers = 2000;          // open connections in all
  bool allowPlainWs = false;      // a public address without TLS (behind a TLS proxy)
  bool help = false;
};

}  // namespace services
