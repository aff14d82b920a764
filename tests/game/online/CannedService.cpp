/*
 * Serves canned HTTP replies from one background thread, one connection at a time. Each request is
 * read, recorded, held for the delay and then answered by its path. The received list is shared
 * with the test's thread under a mutex, while the stop flag and the request count are atomic.
 */
#include "CannedService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>

#include <utility>

namespace {

// The request's path and body, the body read by its Content-Length (bounded,
// and given up after a second of silence).
std::pair<std::string, std::string> ReadRequest(int fd) {
  std::string data;
  char chunk[2048];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    // The empty pair is not an error to the caller: serve records it and looks up an empty path,
    // which normally leads to the fallback.
    if (poll(&p, 1, 1000) <= 0) return {};
    ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return {};
    data.append(chunk, static_cast<std::size_t>(n));
    std::size_t head = data.find("\r\n\r\n");
    if (head == std::string::npos) {
      if (data.size() > 65536) return {};
      continue;
    }
    std::size_t length = 0;
    // The 15 skips "Content-Length:" itself, and stoul passes over the space after it. Requiring
    // the match before the blank line keeps body text from being taken for a header.
    if (auto at = data.find("Content-Length:"); at != std::string::npos && at < head)
      length = std::stoul(data.substr(at + 15));
    if (data.size() >= head + 4 + length) {
      std::size_t start = data.find(' ') + 1;
      return {data.substr(start, data.find(' ', start) - start), data.substr(head + 4, length)};
    }
  }
}

}  // namespace

CannedService::CannedService(Reply fallback, std::map<std::string, Reply> replies, int delayMs)
    : fallback_(std::move(fallback)), replies_(std::move(replies)), delayMs_(delayMs) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname then reads the choice back for url().
  addr.sin_port = 0;
  bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  listen(listener_, 16);
  socklen_t len = sizeof addr;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { serve(); });
}

CannedService::~CannedService() {
  // The thread must end before its listener is closed.
  stop_ = true;
  thread_.join();
  close(listener_);
}

std::string CannedService::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> CannedService::received() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

void CannedService::serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    // Waking every 50 ms lets the loop notice stop_ when nobody connects.
    if (poll(&p, 1, 50) <= 0) continue;
    int fd = accept(listener_, nullptr, nullptr);
    if (fd < 0) continue;
    auto [path, body] = ReadRequest(fd);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      received_.push_back(path + " " + body);
    }
    auto found = replies_.find(path);
    const Reply& answer = found == replies_.end() ? fallback_ : found->second;
    // Counted after the request is recorded, so a test that sees the count can already find the
    // entry.
    ++requests_;
    for (int waited = 0; waited < delayMs_ && !stop_; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: " + answer.contentType +
                        "\r\nConnection: close\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\n\r\n" +
                        answer.body;
    // MSG_NOSIGNAL keeps a client that has hung up from ending the test process with SIGPIPE.
    send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(fd);
  }
}
