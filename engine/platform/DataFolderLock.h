#pragma once
// One game process per data folder. Two processes on one store would each
// read the totals at start and write their own back, so the banked coins of
// one run would be lost; the second start is refused instead.
//
//   auto lock = DataFolderLock::acquire(folder);
//   if (lock.heldElsewhere()) { ...say so and exit... }
//
// The lock is an advisory lock on a small file in the folder, released by
// the system when the process ends however it ends (a crash or kill -9
// leaves no stale lock behind).
#include <filesystem>

namespace engine::platform {

class DataFolderLock {
 public:
  DataFolderLock() = default;
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // A folder that cannot hold the lock file (read-only, missing and not
  // creatable) gives a lock that is neither held nor held elsewhere: the
  // store then cannot be written either, so nothing can be lost.
  static DataFolderLock acquire(const std::filesystem::path& folder);

  bool held() const { return fd_ >= 0; }
  bool heldElsewhere() const { return busy_; }

  static constexpr const char* fileName = "instance.lock";

 private:
  int fd_ = -1;
  bool busy_ = false;
};

}  // namespace engine::platform
