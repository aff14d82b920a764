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
};

}  // namespace services
