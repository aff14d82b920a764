/*
 * Installs a log sink that appends each line to a vector under a mutex, hands out copies, and
 * resets the sink on destruction.
 */
#pragma once

#include "services/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace services {

// Collects log lines for the lifetime of the object.
class LogCapture {
 public:
  LogCapture() {
    // The sink captures this object's address, so the object must stay in place while installed.
    Log::SetSink([this](const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back(line);
    });
  }
  ~LogCapture() { Log::ResetSink(); }

  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // Takes no lock itself: Lines locks, and the mutex is not recursive.
  std::string All() {
    std::string all;
    for (const auto& line : Lines()) all += line + "\n";
    return all;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace services
