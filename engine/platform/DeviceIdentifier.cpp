#include "engine/platform/DeviceIdentifier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace engine::platform {
namespace {

constexpr std::size_t kMaxLength = 256;
constexpr const char* kStoreKey = "deviceIdentifier";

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

// The store's copy rules: the save cipher's key comes from the identifier,
// so the one the store was written with is the one that reads it.
std::string DeviceIdentifier::loadOrCreate(const std::filesystem::path& file, PreferenceStore& store) {
  std::optional<std::string> kept = store.getOwnValue(kStoreKey);
  if (!kept || !valid(*kept)) {
    std::string id = loadOrCreate(file);
    store.setOwnValue(kStoreKey, id);
    return id;
  }
  std::string onFile = read(file);
  if (onFile == *kept) return *kept;
  if (onFile.empty())
    log("device: ", file.string(), " is missing or unreadable; restored it from the preference store");
  else
    log("device: ", file.string(),
        " holds another identifier than the one the preference store was written "
        "with; keeping the store's, so that its progress still reads");
  if (!keep(file, *kept, true))
    log("device: cannot write ", file.string(), "; the identifier lives on in the preference store");
  return *kept;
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

// The trimmed first line when it is plain printable text, else empty. Only
// the first bytes of a regular file are looked at: a huge file or a pipe put
// in its place cannot stall the start.
std::string DeviceIdentifier::read(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat info {};
  std::string head(kMaxLength + 2, '\0');
  ssize_t got = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? ::read(fd, head.data(), head.size()) : -1;
  ::close(fd);
  if (got <= 0) return {};
  head.resize(static_cast<std::size_t>(got));
  std::string line = head.substr(0, head.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return valid(line) ? line : std::string();
}

bool DeviceIdentifier::valid(const std::string& id) {
  if (id.empty() || id.size() > kMaxLength) return false;
  for (char c : id)
    if (c < 0x21 || c > 0x7e) return false;
  return true;
}

// Written beside the target and linked into place, so that a crash never
// leaves a half-written file and a second instance never overwrites the first.
bool DeviceIdentifier::keep(const std::filesystem::path& file, const std::string& id, bool replace) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temp = file.string() + ".new-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = writeAll(fd, id + "\n") && ::fsync(fd) == 0;
  ::close(fd);
  if (ok && replace) {
    ok = ::rename(temp.c_str(), file.c_str()) == 0;
  } else if (ok && ::link(temp.c_str(), file.c_str()) != 0) {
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
