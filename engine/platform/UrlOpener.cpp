/*
 * Checks a web address and starts the opener program with it, without waiting for the result. open
 * first applies isOpenable, then spawns the program, and a detached thread collects its exit
 * status. Success means the program was started, not that a page appeared.
 */
#include "engine/platform/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine::platform {
namespace {

constexpr std::size_t kMaxLength = 2048;

bool startsWithHttps(std::string_view url) {
  static constexpr std::string_view scheme = "https://";
  if (url.size() < scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    char c = url[i];
    // Schemes ignore case, so HTTPS is accepted too.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != scheme[i]) return false;
  }
  return true;
}

}  // namespace

bool UrlOpener::isOpenable(std::string_view url) {
  if (url.size() > kMaxLength || !startsWithHttps(url)) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  // Skips the eight characters of the scheme. The host part ends at the first slash, question mark
  // or hash.
  std::string_view rest = url.substr(8);
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  // An @ would make the text before it a user name: in a@b the real host is b, though a reader
  // sees a first.
  return !host.empty() && host.find('@') == std::string_view::npos;
}

bool UrlOpener::open(std::string_view url) const {
  if (!isOpenable(url)) {
    log("device: refused to open an address that is not a plain https link");
    return false;
  }
  std::string program = program_;
  std::string address(url);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Gives the child an empty standard input, so it cannot read from the game's terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  int rc = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, which is why rc and not errno is printed.
  if (rc != 0) {
    log("device: cannot start ", program_, " to open a link (", std::strerror(rc), ")");
    return false;
  }
  // Reap the opener whenever it ends, without holding up the game.
  std::thread([child] {
    int status = 0;
    // A signal can interrupt the wait, so it is repeated. Without a completed wait the ended child
    // would stay as a zombie.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace engine::platform
