#pragma once
// Sets up and concludes the libcurl transfer of one job (worker thread).
#include "engine/platform/detail/WebJob.h"

typedef void CURL;

namespace engine::platform::detail {

class CurlTransfer {
 public:
  // A configured easy handle, or null (with the job's error set).
  static CURL* start(WebJob& job);
  // Records the outcome in the job and frees the handle.
  static void finish(WebJob& job, CURL* easy, int result);

 private:
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* job);
  static void checkPicture(WebJob& job);
};

}  // namespace engine::platform::detail
