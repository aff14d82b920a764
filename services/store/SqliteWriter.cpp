/*
 * Gathers writes from many threads into shared transactions on one thread. Run queues a job and
 * sleeps on its future; Loop takes what is waiting, commits it together, and falls back to job by
 * job when that fails. mutex_ guards the queue and closing_, while the connection is touched by
 * the thread alone and needs no lock.
 */
#include "services/store/SqliteWriter.h"

#include "services/store/StoreRecords.h"

namespace services {

// thread_ is declared last, so the queue, mutex and condition exist before Loop can use them.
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

// A write must not call Run itself: it would wait for the thread it is running on.
void SqliteWriter::Run(std::function<void(SqliteConnection&)> write) {
  std::future<void> done;
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(write), {}});
    // The future is taken under the lock, because afterwards the thread may already have moved the
    // job away.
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
    std::deque<Job> batch = TakeBatch(lock);
    // Unlocked during the disk work, so callers can queue up the next batch meanwhile.
    lock.unlock();
    if (batch.size() == 1 || !CommitTogether(batch))
      for (Job& job : batch) RunAlone(job);
    lock.lock();
  }
}

std::deque<SqliteWriter::Job> SqliteWriter::TakeBatch(std::unique_lock<std::mutex>&) {
  std::deque<Job> batch;
  // With 300 jobs waiting, 256 go now and 44 stay for the next round.
  while (!jobs_.empty() && batch.size() < maxBatch) {
    batch.push_back(std::move(jobs_.front()));
    jobs_.pop_front();
  }
  return batch;
}

bool SqliteWriter::CommitTogether(std::deque<Job>& batch) {
  try {
    connection_->Execute("BEGIN IMMEDIATE");
  } catch (const StoreError&) {
    return false;
  }
  try {
    for (Job& job : batch) job.write(*connection_);
    connection_->Execute("COMMIT");
  } catch (...) {
    // A failed statement or commit may already have ended the transaction.
    try {
      connection_->Execute("ROLLBACK");
    } catch (const StoreError&) {
    }
    // No promise has been set yet, which leaves RunAlone free to set each one.
    return false;
  }
  for (Job& job : batch) job.done.set_value();
  return true;
}

void SqliteWriter::RunAlone(Job& job) {
  try {
    // Without a BEGIN, SQLite commits a statement by itself as it completes, so the caller is
    // released only after that.
    job.write(*connection_);
    job.done.set_value();
  } catch (...) {
    job.done.set_exception(std::current_exception());
  }
}

}  // namespace services
