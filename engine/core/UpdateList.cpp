/*
 * Keeps entries sorted by order, then seq, so lookups are binary searches and each key appears at
 * most once.
 */
#include "engine/core/UpdateList.h"

#include <algorithm>

namespace engine {
namespace {
bool before(const UpdateList::Entry& e, int order, std::uint64_t seq) {
  return e.order != order ? e.order < order : e.seq < seq;
}
}  // namespace

// The searched value 0 is a dummy; the comparison uses the captured key. The result is the first
// entry not before the key, or size() if there is none.
std::size_t UpdateList::at(int order, std::uint64_t seq) const {
  auto it =
      std::lower_bound(entries_.begin(), entries_.end(), 0, [&](const Entry& e, int) { return before(e, order, seq); });
  return static_cast<std::size_t>(it - entries_.begin());
}

// Where a walk resumes: past the entry if it is still there, otherwise at() already points to its
// successor.
std::size_t UpdateList::after(int order, std::uint64_t seq) const {
  std::size_t i = at(order, seq);
  if (i < entries_.size() && entries_[i].order == order && entries_[i].seq == seq) ++i;
  return i;
}

void UpdateList::insert(int order, std::uint64_t seq, Component* c) {
  // Pooled objects switch on in creation order, so most entries go at the end.
  if (entries_.empty() || before(entries_.back(), order, seq)) {
    entries_.push_back({order, seq, c});
    return;
  }
  std::size_t i = at(order, seq);
  if (i < entries_.size() && entries_[i].seq == seq && entries_[i].order == order) return;
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(i), Entry{order, seq, c});
}

// An absent key is ignored, so callers may erase without checking.
void UpdateList::erase(int order, std::uint64_t seq) {
  std::size_t i = at(order, seq);
  if (i < entries_.size() && entries_[i].seq == seq && entries_[i].order == order)
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
}

bool UpdateList::contains(int order, std::uint64_t seq) const {
  std::size_t i = at(order, seq);
  return i < entries_.size() && entries_[i].seq == seq && entries_[i].order == order;
}

}  // namespace engine
