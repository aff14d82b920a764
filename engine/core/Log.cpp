/*
 * Sends each line to the newest live LogCapture and, as the quiet and verbose flags allow, to
 * stderr. Capturing comes before the flags are tested, so silenced lines are still kept.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* activeCapture = nullptr;
bool quiet = false;
bool verbose = false;
}  // namespace

void setLogQuiet(bool q) { quiet = q; }
void setLogVerbose(bool v) { verbose = v; }

void logDebugLine(const std::string& line) {
  if (activeCapture) activeCapture->lines_.push_back(line);
  if (verbose && !quiet) std::fprintf(stderr, "%s\n", line.c_str());
}

void logLine(const std::string& line) {
  if (activeCapture) activeCapture->lines_.push_back(line);
  if (!quiet) std::fprintf(stderr, "%s\n", line.c_str());
}

// Captures nest through previous_, so they must end in reverse order of creation.
LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = previous_; }

bool LogCapture::contains(const std::string& fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
