#pragma once

#include "services/store/SqliteConnection.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace services {

// Copies the WAL back into the database file on a thread of its own, so the
// writer seldom stops for it. Left to SQLite, the commit that takes the WAL
// past its limit runs the checkpoint itself: it copies a thousand pages and
// syncs the database file while every post queued behind it waits, which
// made the slowest replies. A passive checkpoint takes no write lock, so the
// writer goes on committing meanwhile. But the WAL only starts again from
// its beginning once a checkpoint has copied all of it, and under steady
// posts the writer always adds pages while the copy runs: so after each copy
// in the background the writer copies the few pages added meanwhile itself,
// and the WAL stays near its limit instead of growing for ever.
class SqliteCheckpointer {
 public:
  // Past this many pages in the WAL the writer asks for a checkpoint (the
  // size at which SQLite would run one itself).
  static constexpr int threshold = 1000;

  // The connection is the checkpointer's own, on the same file.
  explicit SqliteCheckpointer(std::unique_ptr<SqliteConnection> connection);
  ~SqliteCheckpointer();
  SqliteCheckpointer(const SqliteCheckpointer&) = delete;
  SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

  // Told by the writer after each commit how many pages the WAL holds; never
  // waits for a checkpoint in progress. True when the writer should now copy
  // the rest itself (a copy in the background has finished since it asked).
  bool Committed(int walPages);
  // Checkpoints run so far (for tests and the status page).
  int Runs() const;

 private:
  void Loop();

  std::unique_ptr<SqliteConnection> connection_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool wanted_ = false;   // the writer asked and the thread has not started
  bool running_ = false;  // a copy is under way
  bool copied_ = false;   // a copy finished since the writer last finished one
  bool closing_ = false;
  int runs_ = 0;
  std::thread thread_;
};

}  // namespace services
