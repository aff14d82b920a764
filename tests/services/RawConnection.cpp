/*
 * Opens a plain IPv4 socket from a chosen loopback address and exchanges raw bytes with a local
 * port. If setup fails, the descriptor stays at -1, and each method then does nothing and returns
 * false or empty text.
 */
#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace services {

RawConnection::RawConnection(int port, const std::string& from) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return;
  // The port stays zero, so the system picks a free one.
  sockaddr_in source{};
  source.sin_family = AF_INET;
  inet_pton(AF_INET, from.c_str(), &source.sin_addr);
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &target.sin_addr);
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
      ::connect(fd_, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

RawConnection::~RawConnection() {
  if (fd_ >= 0) ::close(fd_);
}

bool RawConnection::Send(const std::string& bytes) {
  std::size_t done = 0;
  while (fd_ >= 0 && done < bytes.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer into
    // an error return instead of a SIGPIPE that ends the process.
    ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return fd_ >= 0;
}

std::string RawConnection::ReadAll(int waitMs) {
  std::string out;
  char buffer[4096];
  pollfd ready{fd_, POLLIN, 0};
  // The wait starts anew after each chunk, so waitMs limits silence, not the total time.
  while (fd_ >= 0 && ::poll(&ready, 1, waitMs) > 0) {
    ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

bool RawConnection::ClosedByServer(int waitMs) {
  char buffer[4096];
  pollfd ready{fd_, POLLIN, 0};
  while (fd_ >= 0 && ::poll(&ready, 1, waitMs) > 0) {
    ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    // Zero is an orderly close; an error such as a reset counts as closed too.
    if (n <= 0) return true;
  }
  return false;
}

}  // namespace services
