#pragma once
// The components one hook pass visits, kept sorted by (execution order,
// creation). Most of the scene is pooled and inactive, so the world keeps
// these lists as objects and components switch on and off instead of looking
// at every component every frame.
//
// The walk tolerates hooks that edit the list under it: an entry added ahead
// of the cursor is visited in the same pass (unless it was made during the
// pass), one removed is not, and the cursor finds its place again by key when
// entries before it come or go.
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class UpdateList {
 public:
  struct Entry {
    int order;
    std::uint64_t seq;
    Component* component;
  };

  void insert(int order, std::uint64_t seq, Component* c);
  void erase(int order, std::uint64_t seq);
  bool contains(int order, std::uint64_t seq) const;
  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

  // Calls fn(component) for every entry made before `seqLimit`, in order.
  template <class Fn>
  void walk(std::uint64_t seqLimit, Fn&& fn);

 private:
  std::size_t after(int order, std::uint64_t seq) const;
  std::size_t at(int order, std::uint64_t seq) const;

  std::vector<Entry> entries_;
};

template <class Fn>
void UpdateList::walk(std::uint64_t seqLimit, Fn&& fn) {
  std::size_t i = 0;
  while (i < entries_.size()) {
    const Entry e = entries_[i];  // a copy: the hook may move or free the entry
    if (e.seq < seqLimit) fn(e.component);
    if (i < entries_.size() && entries_[i].seq == e.seq && entries_[i].order == e.order)
      ++i;
    else
      i = after(e.order, e.seq);
  }
}

}  // namespace engine
