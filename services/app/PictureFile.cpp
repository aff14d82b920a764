/*
 * Reads a whole file into memory after checking its kind and size, and reports a refusal as text;
 * the bytes count only when that text is empty.
 */
#include "services/app/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace services {

std::string PictureFile::Read(const std::string& path, std::size_t maxBytes, std::string& out) {
  // Not blocking on open: a pipe put where a picture was expected.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "cannot read " + path;
  struct stat info {};
  std::string refusal;
  // Asks the open descriptor, not the path, so the file checked is the file read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    refusal = path + " is not a regular file";
  else if (static_cast<std::size_t>(info.st_size) > maxBytes)
    refusal = "the picture is larger than " + std::to_string(maxBytes / 1024) + " KiB";
  out.assign(refusal.empty() ? static_cast<std::size_t>(info.st_size) : 0, '\0');
  std::size_t done = 0;
  while (refusal.empty() && done < out.size()) {
    ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    // A read may bring fewer bytes than asked, hence the loop; 0 means the file ended early and is
    // refused.
    if (n <= 0)
      refusal = "cannot read " + path;
    else
      done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return refusal;
}

}  // namespace services
