#pragma once

#include <cstddef>
#include <string>

namespace services {

// Where and how the HTTP side listens; parsed with the rest of the settings,
// which sit below the HTTP library.
struct HttpServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080;       // 0 picks a free port
  std::string certFile;  // both set: HTTPS
  std::string keyFile;
  int threads = 32;
  std::size_t maxBody = 4096;
  // A connection that sends nothing for this long is closed. Connections
  // are served by event loops, so an idle or trickling one holds no thread.
  int idleSeconds = 10;
  int maxConnections = 4000;
  int maxPerAddress = 256;  // 0: no bound
  int stopGraceMs = 4000;   // how long a stop waits for the requests in progress
};

}  // namespace services
