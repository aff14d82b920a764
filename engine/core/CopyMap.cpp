#include "engine/core/CopyMap.h"

namespace engine {

thread_local CopyMap* CopyMap::active_ = nullptr;

void CopyMap::add(const Slot* source, std::shared_ptr<Slot> copy) { slots_[source] = std::move(copy); }

void CopyMap::reserve(const Slot* source, Identity copy) {
  unclaimedIds_[source] = copy.id;
  slots_[source] = std::move(copy.slot);
}

bool CopyMap::claim(const Slot* source, Identity& out) {
  auto id = unclaimedIds_.find(source);
  if (id == unclaimedIds_.end()) return false;
  out = Identity{slots_.at(source), id->second};
  unclaimedIds_.erase(id);
  return true;
}

const std::shared_ptr<Slot>& CopyMap::find(const std::shared_ptr<Slot>& slot) const {
  auto it = slots_.find(slot.get());
  return it == slots_.end() ? slot : it->second;
}

}  // namespace engine
