/*
 * Keeps two tables for a running copy: where handles to each source slot should lead, and which
 * reserved ids have not been taken yet. The active map is per thread, so a copy on one thread does
 * not redirect handles on another.
 */
#include "engine/core/CopyMap.h"

#include <unordered_map>

namespace engine {

struct CopyMap::Entries {
  std::unordered_map<const Slot*, std::shared_ptr<Slot>> slots;
  std::unordered_map<const Slot*, std::uint64_t> unclaimedIds;
};

thread_local CopyMap* CopyMap::active_ = nullptr;

CopyMap::CopyMap() : entries_(std::make_unique<Entries>()) {}
CopyMap::~CopyMap() = default;

void CopyMap::add(const Slot* source, std::shared_ptr<Slot> copy) { entries_->slots[source] = std::move(copy); }

void CopyMap::reserve(const Slot* source, Identity copy) {
  entries_->unclaimedIds[source] = copy.id;
  entries_->slots[source] = std::move(copy.slot);
}

bool CopyMap::claim(const Slot* source, Identity& out) {
  auto id = entries_->unclaimedIds.find(source);
  if (id == entries_->unclaimedIds.end()) return false;
  out = Identity{entries_->slots.at(source), id->second};
  // Only the id goes; the slot entry stays, so handles copied later still find the copy.
  entries_->unclaimedIds.erase(id);
  return true;
}

const std::shared_ptr<Slot>& CopyMap::find(const std::shared_ptr<Slot>& slot) const {
  auto it = entries_->slots.find(slot.get());
  return it == entries_->slots.end() ? slot : it->second;
}

}  // namespace engine
