#pragma once

#include <memory>
#include <string>

#include "services/http/HttpServerOptions.h"

namespace services {

class ServiceApp;

// The HTTP side of the service. The HTTP library stays inside this class's
// source file, so the rest of the service compiles without it.
class HttpServer {
 public:
  HttpServer(ServiceApp& app, const HttpServerOptions& options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Throws std::runtime_error (with the reason) when the address cannot be
  // bound or the certificate and key cannot be loaded. Returns the bound port.
  int Bind();
  // Serves until Stop; requests already being served are finished first
  // (for at most stopGraceMs), then every other connection is closed.
  void Run();
  void Stop();
  bool IsTls() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace services
