#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port, for web request tests.
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace engine::testing {

class LoopbackServer {
 public:
  // The socket is bound before the constructor returns, so a request made
  // at once waits in the backlog rather than failing.
  LoopbackServer() {
    port_ = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    // stop() does nothing until the accept loop runs, so wait for it.
    for (int i = 0; i < 5000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server.stop();
    thread_.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int port() const { return port_; }

  httplib::Server server;

 private:
  int port_ = 0;
  std::thread thread_;
};

}  // namespace engine::testing
