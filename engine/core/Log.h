#pragma once
// The debug log: plain lines, and debug lines (what a developer wants and a
// player does not: parts not built yet, stand-ins) that reach the terminal
// only when verbose. Tests capture both with LogCapture.
#include <sstream>
#include <string>
#include <vector>

namespace engine {

void logLine(const std::string& line);
void logDebugLine(const std::string& line);

template <class... A>
void log(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  logLine(out.str());
}

template <class... A>
void logDebug(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  logDebugLine(out.str());
}

// While alive, keeps every logged line (and still prints them).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;

 private:
  friend void logLine(const std::string&);
  friend void logDebugLine(const std::string&);
  std::vector<std::string> lines_;
  LogCapture* previous_;
};

// Silences the log (for the headless app's quiet mode and noisy tests).
void setLogQuiet(bool quiet);
// Prints debug lines too (the app's --verbose).
void setLogVerbose(bool verbose);

}  // namespace engine
