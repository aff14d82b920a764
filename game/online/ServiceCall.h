#pragma once
// The waiting part of every service request: poll every `Modules.requestTime`
// while the request runs, for at most `Modules.maxTime`; after that keep
// waiting for it without polling (a slow service still answers, and the
// request is never abandoned). Real time, so a pause does not hold a post.
#include "engine/core/Routine.h"
#include "engine/platform/WebRequest.h"

class ServiceCall {
 public:
  static engine::Routine Await(const engine::platform::WebRequest& request);
  // True when the request ended with a reply text to read.
  static bool Answered(const engine::platform::WebRequest& request);
};
