#pragma once
// Weak handle to a scene object or a component. Reads empty once the target
// is destroyed. While Instantiate copies a tree, a handle copied (or copy-
// assigned) into the copy that points into the source tree points at the
// copy's counterpart instead (see CopyMap.h).
#include <memory>
#include <type_traits>

#include "engine/core/CopyMap.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) slot_ = static_cast<const Object*>(target)->slot();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : slot_(CopyMap::repointed(other.slot())) {}
  Ref(const Ref& other) : slot_(CopyMap::repointed(other.slot_)) {}
  Ref(Ref&& other) noexcept = default;
  Ref& operator=(const Ref& other) {
    slot_ = CopyMap::repointed(other.slot_);
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept = default;
  Ref& operator=(T* target) { return *this = Ref(target); }

  T* get() const {
    if (!slot_ || !slot_->target) return nullptr;
    return static_cast<T*>(slot_->target);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { slot_.reset(); }

  const std::shared_ptr<Slot>& slot() const { return slot_; }

 private:
  std::shared_ptr<Slot> slot_;
};

}  // namespace engine
