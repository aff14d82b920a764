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

// Every write runs on this one thread, in the order the writes arrived.
// Handing writes to a thread that keeps running avoids a lock convoy: with a
// shared mutex, each post waited for the one before it and then for the
// scheduler to wake it, and on a busy machine those wake-ups, not the writes,
// made the slowest replies.
//
// The writes waiting when the thread comes round are committed together, in
// one transaction and so one sync to disk (with synchronous = FULL a sync per
// post held the service near 700 requests a second on a busy disk). Each caller still returns
// only once its write is committed. When anything in a batch fails, the
// batch is rolled back and its writes run again one transaction each, so a
// bad write fails alone and takes no other with it.
class SqliteWriter {
 public:
  // At most this many writes share one commit, which bounds how long the
  // first of them waits for the rest.
  static constexpr std::size_t maxBatch = 256;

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
  std::deque<Job> TakeBatch(std::unique_lock<std::mutex>& lock);
  bool CommitTogether(std::deque<Job>& batch);
  void RunAlone(Job& job);

  std::unique_ptr<SqliteConnection> connection_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace services
