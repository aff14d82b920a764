#pragma once
// Runs a function in a forked child and reports how the child ended. The
// child's checks cannot reach GoogleTest, so it answers through its exit code.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace engine::testing {

// The child's exit code, or -1 when it did not exit normally.
inline int runInChild(const std::function<int()>& body) {
  pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine::testing
