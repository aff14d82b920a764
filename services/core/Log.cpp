#include "services/core/Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace services {
namespace {

std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

std::string Timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// One event, one line: line breaks and other controls inside a message (a
// database's multi-line error) become spaces.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    if (!control)
      line += c;
    else if (!line.empty() && line.back() != ' ')
      line += ' ';
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// Under systemd the journal stamps and names each line itself.
bool ToJournal() {
  static const bool journal = std::getenv("JOURNAL_STREAM") != nullptr;
  return journal;
}

}  // namespace

void Log::Line(const std::string& text) {
  std::string line = OneLine(text);
  std::lock_guard lock(LogMutex());
  if (CurrentSink()) {
    CurrentSink()(line);
    return;
  }
  if (ToJournal())
    std::fprintf(stderr, "%s\n", line.c_str());
  else
    std::fprintf(stderr, "%s tramble-services: %s\n", Timestamp().c_str(), line.c_str());
  std::fflush(stderr);
}

void Log::SetSink(Sink sink) {
  std::lock_guard lock(LogMutex());
  CurrentSink() = std::move(sink);
}

void Log::ResetSink() { SetSink(nullptr); }

}  // namespace services
