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
  // From a write that failed (a full disk) until one succeeds: the health
  // check then says the store is unavailable, though it still reads.
  std::atomic<bool> writesFailing{false};
};

}  // namespace services
