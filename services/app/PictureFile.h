#pragma once

#include <cstddef>
#include <string>

namespace services {

// A picture file named on the command line, read only when it is a regular
// file no larger than the limit: a huge file or a pipe is refused by its
// size or kind before a byte of it is read.
class PictureFile {
 public:
  // Empty on success (the bytes in `out`), else why the file was refused.
  static std::string Read(const std::string& path, std::size_t maxBytes, std::string& out);
};

}  // namespace services
