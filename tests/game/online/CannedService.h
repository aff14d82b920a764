#pragma once
// A loopback HTTP server that answers every request with one canned reply,
// after a delay: the broken services a player may meet (garbage, "null",
// slow, a bad picture). Counts what it was sent.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CannedService {
 public:
  struct Reply {
    std::string body;
    std::string contentType = "text/plain";
  };
  // `replies` by path; any other path gets `fallback`.
  explicit CannedService(Reply fallback, std::map<std::string, Reply> replies = {}, int delayMs = 0);
  ~CannedService();
  CannedService(const CannedService&) = delete;
  CannedService& operator=(const CannedService&) = delete;

  std::string url(const std::string& path) const;
  int requests() const { return requests_.load(); }
  // "PATH BODY" of every request so far.
  std::vector<std::string> received() const;

 private:
  void serve();
  Reply fallback_;
  std::map<std::string, Reply> replies_;
  int delayMs_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  mutable std::mutex mutex_;
  std::vector<std::string> received_;
  std::thread thread_;
};
