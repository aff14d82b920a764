/*
 * Keeps short boxes in sorted_, ordered by bounds.min.z, and long ones in long_ without order.
 * places_ maps an id to its list and index, and it must follow each shift of an entry, because
 * update and takeOut find entries through it. insert and update hand over to each other, so a
 * caller may use either whether or not the id is present.
 */
#include "engine/physics/SweepAndPrune.h"

#include <algorithm>

namespace engine {

// The table grows to the largest id seen, which is why ids should be small and dense.
void SweepAndPrune::place(Id id, bool isLong, std::uint32_t index) {
  if (id >= places_.size()) places_.resize(id + 1);
  places_[id] = {true, isLong, index};
}

bool SweepAndPrune::contains(Id id) const { return id < places_.size() && places_[id].present; }

void SweepAndPrune::insert(Id id, const Aabb& bounds) {
  if (contains(id)) return update(id, bounds);
  if (isLong(bounds)) {
    long_.push_back({bounds, id});
    place(id, true, static_cast<std::uint32_t>(long_.size() - 1));
    return;
  }
  sorted_.push_back({bounds, id});
  place(id, false, static_cast<std::uint32_t>(sorted_.size() - 1));
  longestShort_ = std::max(longestShort_, bounds.max.z - bounds.min.z);
  slide(static_cast<std::uint32_t>(sorted_.size() - 1));
}

void SweepAndPrune::update(Id id, const Aabb& bounds) {
  if (!contains(id)) return insert(id, bounds);
  Place p = places_[id];
  // A box that crosses the length limit changes lists. takeOut must come first: while the id is
  // still present, insert would call update again without end.
  if (p.isLong != isLong(bounds)) {
    takeOut(id);
    return insert(id, bounds);
  }
  if (p.isLong) {
    long_[p.index].bounds = bounds;
    return;
  }
  sorted_[p.index].bounds = bounds;
  // This bound only grows. After the longest box leaves, a query may start earlier than needed,
  // but it misses nothing.
  longestShort_ = std::max(longestShort_, bounds.max.z - bounds.min.z);
  slide(p.index);
}

void SweepAndPrune::remove(Id id) {
  if (contains(id)) takeOut(id);
}

void SweepAndPrune::takeOut(Id id) {
  Place p = places_[id];
  places_[id].present = false;
  if (p.isLong) {
    // long_ has no order, so the last entry fills the gap and only its index changes.
    if (p.index + 1 != long_.size()) {
      long_[p.index] = long_.back();
      places_[long_[p.index].id].index = p.index;
    }
    long_.pop_back();
    return;
  }
  // Closing the gap keeps the order; removals are rare next to moves.
  sorted_.erase(sorted_.begin() + p.index);
  for (std::uint32_t i = p.index; i < sorted_.size(); ++i) places_[sorted_[i].id].index = i;
}

void SweepAndPrune::put(std::uint32_t index, const Entry& e) {
  sorted_[index] = e;
  places_[e.id].index = index;
}

void SweepAndPrune::slide(std::uint32_t index) {
  // Every other entry is in order, so one pass in one direction restores it.
  Entry moving = sorted_[index];
  // If starts 1, 4, 6 become 1, 4, 2, the 4 shifts right and the moved box lands at index 1. Equal
  // starts are not swapped.
  float z = moving.bounds.min.z;
  std::uint32_t i = index;
  while (i > 0 && sorted_[i - 1].bounds.min.z > z) {
    put(i, sorted_[i - 1]);
    --i;
  }
  while (i + 1 < sorted_.size() && sorted_[i + 1].bounds.min.z < z) {
    put(i, sorted_[i + 1]);
    ++i;
  }
  put(i, moving);
}

void SweepAndPrune::query(const Aabb& area, std::vector<Id>& out) const {
  for (const Entry& e : long_)
    if (e.bounds.overlaps(area)) out.push_back(e.id);
  // No short box starting before this can still reach the area.
  float from = area.min.z - longestShort_;
  // With a longest short box of 3 and an area from z 10 to 12, the walk begins at the first start
  // of 7 or more and ends after 12.
  auto it = std::lower_bound(sorted_.begin(), sorted_.end(), from,
                             [](const Entry& e, float z) { return e.bounds.min.z < z; });
  for (; it != sorted_.end() && it->bounds.min.z <= area.max.z; ++it)
    if (it->bounds.overlaps(area)) out.push_back(it->id);
}

}  // namespace engine
