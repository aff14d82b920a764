#pragma once

#include <memory>
#include <string>

namespace services {

class ServiceApp;

struct HttpServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080; // 0 picks a free port
    std::string certFile; // both set: HTTPS
    std::string keyFile;
    int threads = 32;
    std::size_t maxBody = 4096;
    // A connection that sends nothing for this long is closed. Connections
    // are served by event loops, so an idle or trickling one holds no thread.
    int idleSeconds = 10;
    int maxConnections = 4000;
    int maxPerAddress = 256; // 0: no bound
    int stopGraceMs = 4000;  // how long a stop waits for the requests in progress
};

// The HTTP side of the service. The HTTP library stays inside this class's
// source file, so the rest of the service compiles without it.
class HttpServer {
public:
    HttpServer(ServiceApp &app, const HttpServerOptions &options);
    ~HttpServer();
    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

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

} // namespace services
