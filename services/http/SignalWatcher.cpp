/*
 * Blocks the stop signals in the creating thread, then has one thread collect them and make the
 * callback at most once.
 */
#include "services/http/SignalWatcher.h"

#include <pthread.h>
#include <csignal>
#include <ctime>

namespace services {
namespace {

sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}

}  // namespace

SignalWatcher::SignalWatcher(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
  // A client that hangs up mid-reply must not kill the process.
  std::signal(SIGPIPE, SIG_IGN);
  sigset_t set = StopSignals();
  // Must come before the thread starts: a new thread inherits the mask, and sigtimedwait needs its
  // signals blocked.
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  thread_ = std::thread([this] { Watch(); });
}

SignalWatcher::~SignalWatcher() {
  done_ = true;
  thread_.join();
}

void SignalWatcher::Watch() {
  sigset_t set = StopSignals();
  timespec tick{0, 100 * 1000 * 1000};
  // The 100 ms time-out lets the loop notice done_, so the destructor's join does not wait for a
  // signal.
  while (!done_) {
    int signal = sigtimedwait(&set, nullptr, &tick);
    if (signal > 0) {
      onSignal_(signal);
      return;
    }
  }
}

}  // namespace services
