#pragma once
// The enabled components of one kind, so the renderer walks exactly what
// it draws instead of every object. A component joins when enabled and
// leaves when disabled or destroyed (World::reset destroys without hooks,
// hence the destructor). Copies start outside: they join on their own
// enable.
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class ComponentRegistry {
 public:
  class Slot {
   public:
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) { return *this; }

   private:
    friend class ComponentRegistry;
    std::size_t index = kOutside;
  };

  static void join(T* member, Slot& slot) {
    if (slot.index != kOutside) return;
    slot.index = members().size();
    members().push_back(member);
  }
  static void leave(Slot& slot) {
    if (slot.index == kOutside) return;
    auto& list = members();
    T* moved = list.back();
    list[slot.index] = moved;
    slotOf(moved).index = slot.index;
    list.pop_back();
    slot.index = kOutside;
  }
  static const std::vector<T*>& all() { return members(); }

 private:
  static constexpr std::size_t kOutside = static_cast<std::size_t>(-1);
  static std::vector<T*>& members() {
    static std::vector<T*> list;
    return list;
  }
  static Slot& slotOf(T* member) { return member->registrySlot_; }
};

}  // namespace engine
