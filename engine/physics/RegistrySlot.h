#pragma once
// Where a component sits in the physics registry. A copied component is a new
// component that has not been registered yet, so a copy starts empty.
#include <cstdint>

namespace engine {

class RegistrySlot {
 public:
  static constexpr std::uint32_t kNone = 0xffffffffu;

  RegistrySlot() = default;
  RegistrySlot(const RegistrySlot&) {}
  RegistrySlot& operator=(const RegistrySlot&) { return *this; }

  std::uint32_t index = kNone;
};

}  // namespace engine
