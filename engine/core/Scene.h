/*
 * Searches the current world's objects, in their stored order, for components of a type. Templates
 * and objects about to be destroyed are skipped even when inactive ones are wanted.
 */
#pragma once
// Queries over the running scene (templates are never included).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (const auto& o : World::current().objects()) {
    if (o->isTemplate() || o->isPendingDestroy()) continue;
    if (!includeInactive && !o->activeInHierarchy()) continue;
    for (T* c : o->getComponents<T>()) out.push_back(c);
  }
  return out;
}

// Stops at the first object that has a match; null when there is none.
template <class T>
T* findObjectOfType(bool includeInactive = false) {
  for (const auto& o : World::current().objects()) {
    if (o->isTemplate() || o->isPendingDestroy()) continue;
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (T* c = o->getComponent<T>()) return c;
  }
  return nullptr;
}

}  // namespace engine
