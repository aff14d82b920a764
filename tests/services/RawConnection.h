#pragma once

#include <string>

namespace services {

// A bare TCP connection to a loopback port, for what no well-behaved client
// sends: requests hidden in bodies, malformed heads, idle and trickling
// connections. `from` picks the source address within 127.0.0.0/8.
class RawConnection {
 public:
  RawConnection(int port, const std::string& from = "127.0.0.1");
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Connected() const { return fd_ >= 0; }
  // False once the server has closed the connection.
  bool Send(const std::string& bytes);
  // Everything the server sends until it closes or `waitMs` pass in silence.
  std::string ReadAll(int waitMs = 2000);
  // True when the server closed the connection within `waitMs`.
  bool ClosedByServer(int waitMs);

 private:
  int fd_ = -1;
};

}  // namespace services
