#pragma once

#include <atomic>
#include <cstdint>

namespace services {

// Running totals for the status page.
struct ServiceCounters {
  std::atomic<std::uint64_t> requests{0};
  std::atomic<std::uint64_t> postsDone{0};
  std::atomic<std::uint64_t> refused{0};
  std::atomic<std::uint64_t> limited{0};
  std::atomic<std::uint64_t> storeFailures{0};
};

}  // namespace services
