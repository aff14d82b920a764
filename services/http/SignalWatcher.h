#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace services {

// Turns SIGTERM and SIGINT into a call on an ordinary thread, where stopping
// the server is safe. Create it before any other thread: threads started
// afterwards inherit the blocked signals, so only the watcher receives them.
class SignalWatcher {
 public:
  explicit SignalWatcher(std::function<void(int signal)> onSignal);
  ~SignalWatcher();
  SignalWatcher(const SignalWatcher&) = delete;
  SignalWatcher& operator=(const SignalWatcher&) = delete;

 private:
  void Watch();

  std::function<void(int)> onSignal_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace services
