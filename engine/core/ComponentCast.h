#pragma once
// Finding a component by type is the scene's most common query, and a
// dynamic_cast that misses walks the class tree comparing type names as
// strings. The answer depends only on the component's concrete class, so
// each T keeps a small table from concrete class to where its T part sits
// (or that it has none), and dynamic_cast runs once per class, not per call.
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class ComponentCast {
 public:
  static T* from(Component* c) {
    const std::type_info* type = &typeid(*c);
    Entry& e = table_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSize];
    if (e.type != type) {
      T* t = dynamic_cast<T*>(c);
      e.type = type;
      e.offset = t ? static_cast<const char*>(static_cast<const void*>(t)) - reinterpret_cast<const char*>(c) : kNone;
      return t;
    }
    if (e.offset == kNone) return nullptr;
    return static_cast<T*>(static_cast<void*>(reinterpret_cast<char*>(c) + e.offset));
  }

 private:
  static constexpr std::size_t kSize = 32;
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNone;
  };
  // Scene queries run on the main thread only.
  static inline Entry table_[kSize];
};

}  // namespace engine
