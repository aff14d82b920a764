#pragma once

#include <functional>
#include <string>

namespace services {

// One line per event on standard error, whole lines even from many threads.
// Tests swap the sink to read what was logged.
class Log {
 public:
  using Sink = std::function<void(const std::string& line)>;

  static void Line(const std::string& text);
  static void SetSink(Sink sink);
  static void ResetSink();
};

}  // namespace services
