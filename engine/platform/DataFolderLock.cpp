/*
 * Holds an exclusive flock for as long as fd_ stays open; closing the descriptor releases it. A
 * move leaves -1 behind, so only one object closes it.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine::platform {

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), busy_(other.busy_) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    busy_ = other.busy_;
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

DataFolderLock DataFolderLock::acquire(const std::filesystem::path& folder) {
  DataFolderLock lock;
  std::error_code ec;
  // An error here is not examined, because the open below then fails too and gives a lock that is
  // not held.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::filesystem::path file = folder.empty() ? std::filesystem::path(fileName) : folder / fileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // A lock file left in a folder made read-only since still takes a lock.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return lock;
  int rc;
  // LOCK_NB makes a taken lock fail at once instead of waiting; only an interrupting signal leads
  // to another try.
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    lock.fd_ = fd;
    return lock;
  }
  // errno is read before close, which may change it.
  lock.busy_ = errno == EWOULDBLOCK;
  ::close(fd);
  return lock;
}

}  // namespace engine::platform
