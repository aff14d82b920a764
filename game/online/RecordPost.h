#pragma once
// The player's record post. A refused post is tried again a bounded number
// of times with growing delays; whatever the outcome, the caller goes on
// (the rival and ranking lists load with or without a posted record).
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/WebForm.h"

class RecordPost {
 public:
  static constexpr int maxTries = 4;

  // Seconds to wait before try `n` (0-based): 0, 1, 2, 4.
  static float DelayBefore(int n);
  // The fields in the order the service reads them.
  static engine::platform::WebForm Form(const std::string& deviceId);
  // Sets `posted` when the service answered "Done" (and then zeroes the race
  // counters). A device without identifier counts as posted and sends
  // nothing; an empty address sends nothing and counts as not posted.
  static engine::Routine Send(bool& posted);
};
