#pragma once
// A program run by a test the way a user runs it: its standard output and
// error read together, waited on for a line with a deadline (never a fixed
// sleep), and killed when the test is done with it, also when it fails.
#include <sys/types.h>

#include <string>
#include <vector>

class ChildProgram {
 public:
  explicit ChildProgram(const std::vector<std::string>& argv);
  ~ChildProgram();  // kills it if it still runs
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool started() const { return pid_ > 0; }
  // Reads until `text` is in the output; false when the deadline passes or
  // the program ends first.
  bool WaitFor(const std::string& text, double seconds);
  // Reads to the end and reaps it; false when it still runs at the deadline.
  bool WaitExit(double seconds);
  int exitCode() const { return exitCode_; }
  void Signal(int signal);
  const std::string& output() const { return output_; }
  // The rest of the first output line that starts, after spaces, with `label`.
  std::string Line(const std::string& label) const;

 private:
  // One read of whatever is there within `ms`; false at the end of the output.
  bool ReadSome(int ms);
  void Reap(bool wait);

  pid_t pid_ = -1;
  int fd_ = -1;
  bool ended_ = false;
  int exitCode_ = -1;
  std::string output_;
};
