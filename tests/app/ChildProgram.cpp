/*
 * Starts a program with its output and errors on one pipe and collects what it prints. The waiting
 * methods all read through ReadSome, which appends to output_, so text read by one wait is there
 * for the next and for Line. The end of the pipe marks the end of the program, after which Reap
 * collects its exit code.
 */
#include "ChildProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sstream>

extern char** environ;

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

ChildProgram::ChildProgram(const std::vector<std::string>& argv) {
  int out[2];
  // Close-on-exec keeps both pipe ends out of the child; the copies made by dup2 below lack the
  // flag and stay open there.
  if (pipe2(out, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  // args[0] is used as a path, without a search through PATH, so argv must not be empty.
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this end open, reading would never reach the end of the output.
  close(out[1]);
  fd_ = out[0];
}

ChildProgram::~ChildProgram() {
  // Killing one that has just exited is harmless: it is not reaped yet.
  Signal(SIGKILL);
  Reap(true);
  if (fd_ >= 0) close(fd_);
}

void ChildProgram::Signal(int signal) {
  if (pid_ > 0) kill(pid_, signal);
}

bool ChildProgram::ReadSome(int ms) {
  if (fd_ < 0 || ended_) return false;
  pollfd p{fd_, POLLIN, 0};
  int ready = poll(&p, 1, ms);
  if (ready < 0 && errno == EINTR) return true;
  // A timeout counts as true, "nothing yet", so callers go on until their own deadline.
  if (ready <= 0) return ready == 0;
  char chunk[4096];
  ssize_t n = read(fd_, chunk, sizeof chunk);
  if (n <= 0) {
    ended_ = true;
    return false;
  }
  output_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

bool ChildProgram::WaitFor(const std::string& text, double seconds) {
  auto start = std::chrono::steady_clock::now();
  while (output_.find(text) == std::string::npos) {
    // The deadline is checked between reads of up to 100 ms, so a wait can run over by about that
    // much.
    if (SecondsSince(start) > seconds || !ReadSome(100)) return output_.find(text) != std::string::npos;
  }
  return true;
}

bool ChildProgram::WaitExit(double seconds) {
  auto start = std::chrono::steady_clock::now();
  while (ReadSome(100))
    if (SecondsSince(start) > seconds) return false;
  Reap(true);
  return true;
}

void ChildProgram::Reap(bool wait) {
  if (pid_ <= 0) return;
  int status = 0;
  if (waitpid(pid_, &status, wait ? 0 : WNOHANG) != pid_) return;
  // A death by signal is reported as shells do it: SIGKILL, 9, gives 137.
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // Once reaped, the number may be given to another process, so Signal must no longer use it.
  pid_ = -1;
}

// With the label "coins:", the line "  coins:  5" gives "5". A missing line and one with nothing
// after the label both give an empty string.
std::string ChildProgram::Line(const std::string& label) const {
  std::istringstream lines(output_);
  for (std::string line; std::getline(lines, line);) {
    auto first = line.find_first_not_of(' ');
    if (first != std::string::npos && line.compare(first, label.size(), label) == 0) {
      std::string rest = line.substr(first + label.size());
      auto text = rest.find_first_not_of(' ');
      return text == std::string::npos ? std::string() : rest.substr(text);
    }
  }
  return {};
}
