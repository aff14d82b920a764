/*
 * Passes checkpoint requests from the writer to a background thread through flags under one mutex.
 * Committed sets wanted_, Loop turns it into running_ and then copied_, and a later Committed at
 * or above the threshold clears copied_ and tells the writer to copy the rest. Loop releases the
 * mutex while it copies, so the writer is not held up.
 */
#include "services/store/SqliteCheckpointer.h"

#include "services/core/Log.h"
#include "services/store/StoreRecords.h"

namespace services {

// thread_ is declared last, so the other members exist before Loop starts using them.
SqliteCheckpointer::SqliteCheckpointer(std::unique_ptr<SqliteConnection> connection)
    : connection_(std::move(connection)), thread_([this] { Loop(); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

bool SqliteCheckpointer::Committed(int walPages) {
  if (walPages < threshold) return false;
  {
    std::lock_guard lock(mutex_);
    if (wanted_ || running_) return false;
    if (copied_) {
      copied_ = false;
      return true;
    }
    wanted_ = true;
  }
  wake_.notify_one();
  return false;
}

int SqliteCheckpointer::Runs() const {
  std::lock_guard lock(mutex_);
  return runs_;
}

void SqliteCheckpointer::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return closing_ || wanted_; });
    // Checked before wanted_ is served, so closing drops a request that has not started, while a
    // copy under way finishes before the join.
    if (closing_) return;
    wanted_ = false;
    running_ = true;
    lock.unlock();
    bool done = false;
    try {
      done = connection_->CheckpointPassive();
    } catch (const StoreError& error) {
      // The WAL only grows until the next try; nothing committed is at risk.
      Log::Line(std::string("SQLite checkpoint failed, the next commit asks again: ") + error.what());
    }
    lock.lock();
    running_ = false;
    copied_ = done;
    if (done) ++runs_;
  }
}

}  // namespace services
