#include "engine/platform/DeviceIdentifier.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::platform {
namespace {

constexpr std::size_t kMaxLength = 256;

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string DeviceIdentifier::generate() {
  static const char* hex = "0123456789abcdef";
  std::random_device source;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    std::uint32_t bits = source();
    for (int j = 0; j < 8; ++j, bits >>= 4) id += hex[bits & 15];
  }
  return id;
}

std::string DeviceIdentifier::loadOrCreate(const std::filesystem::path& file) {
  if (std::string id = read(file); !id.empty()) return id;
  std::string id = generate();
  if (!keep(file, id)) {
    // Another instance may have won the race to make it.
    if (std::string theirs = read(file); !theirs.empty()) return theirs;
    log("device: cannot keep the device identifier in ", file.string(),
        "; saves made in this session will not read back on the next launch");
  }
  return id;
}

// The trimmed first line when it is plain printable text, else empty.
std::string DeviceIdentifier::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  if (line.empty() || line.size() > kMaxLength) return {};
  for (char c : line)
    if (c < 0x21 || c > 0x7e) return {};
  return line;
}

// Written beside the target and linked into place, so that a crash never
// leaves a half-written file and a second instance never overwrites the first.
bool DeviceIdentifier::keep(const std::filesystem::path& file, const std::string& id) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temp = file.string() + ".new-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = writeAll(fd, id + "\n") && ::fsync(fd) == 0;
  ::close(fd);
  if (ok && ::link(temp.c_str(), file.c_str()) != 0) {
    // A good existing file is kept; a damaged one is replaced, and so is
    // everything on file systems without hard links.
    bool theirsIsGood = errno == EEXIST && !read(file).empty();
    ok = !theirsIsGood && ::rename(temp.c_str(), file.c_str()) == 0;
  }
  ::unlink(temp.c_str());
  if (ok) syncFolder(file.parent_path());
  return ok;
}

}  // namespace engine::platform
