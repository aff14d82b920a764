#pragma once

#include "services/store/SqliteConnection.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace services {

// Every write runs on this one thread, each in its own transaction, in the
// order the writes arrived. Handing writes to a thread that keeps running
// avoids a lock convoy: with a shared mutex, each post waited for the one
// before it and then for the scheduler to wake it, and on a busy machine those
// wake-ups, not the writes, made the slowest replies.
class SqliteWriter {
 public:
  explicit SqliteWriter(std::unique_ptr<SqliteConnection> connection);
  ~SqliteWriter();
  SqliteWriter(const SqliteWriter&) = delete;
  SqliteWriter& operator=(const SqliteWriter&) = delete;

  // Runs the write and waits for it; rethrows what it threw.
  void Run(std::function<void(SqliteConnection&)> write);

 private:
  struct Job {
    std::function<void(SqliteConnection&)> write;
    std::promise<void> done;
  };

  void Loop();

  std::unique_ptr<SqliteConnection> connection_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace services
