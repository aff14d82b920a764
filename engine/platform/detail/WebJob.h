#pragma once
// One web request as the worker thread and the game share it. The request
// fields are fixed before the job is queued; the worker owns the `worker*`
// fields until it hands the job back; the game thread alone touches the
// `game*` fields. The hand-over goes through the client's mutex, so the
// game reads the worker's results only after the worker is done with them.
#include <atomic>
#include <string>

#include "engine/platform/WebLimits.h"

namespace engine::platform::detail {

struct WebJob {
  enum class Reply { text, picture };

  // Request.
  std::string url;
  std::string body;  // form-encoded; empty for a GET
  bool post = false;
  bool loopback = false;
  Reply reply = Reply::text;
  WebLimits limits;

  // Worker side.
  std::string workerBody;
  std::string workerError;
  long workerStatus = 0;
  bool workerTooLarge = false;

  // Game side.
  bool gameDone = false;
  std::string gameBody;
  std::string gameError;
  long gameStatus = 0;

  std::atomic<bool> cancelled{false};

  std::size_t cap() const { return reply == Reply::picture ? limits.maxPictureBytes : limits.maxTextBytes; }
};

}  // namespace engine::platform::detail
