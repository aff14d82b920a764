#include "services/store/SqliteWriter.h"

namespace services {

SqliteWriter::SqliteWriter(std::unique_ptr<SqliteConnection> connection)
    : connection_(std::move(connection)), thread_([this] { Loop(); }) {}

SqliteWriter::~SqliteWriter() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SqliteWriter::Run(std::function<void(SqliteConnection&)> write) {
  std::future<void> done;
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(write), {}});
    done = jobs_.back().done.get_future();
  }
  wake_.notify_one();
  done.get();
}

void SqliteWriter::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
    // Writes already handed in are finished before the thread ends.
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    try {
      job.write(*connection_);
      job.done.set_value();
    } catch (...) {
      job.done.set_exception(std::current_exception());
    }
    lock.lock();
  }
}

}  // namespace services
