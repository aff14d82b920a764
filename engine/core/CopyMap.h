#pragma once
// The map from a source tree's slots to its copy's, built by Instantiate
// before any component is copied. While a map is active, every Ref copied or
// copy-assigned points at once into the copy when its target is part of the
// source tree, and a copied component takes the identity reserved for it, so
// nothing has to remember where handles live and fix them up afterwards.
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class CopyMap {
 public:
  CopyMap();
  ~CopyMap();
  CopyMap(const CopyMap&) = delete;
  CopyMap& operator=(const CopyMap&) = delete;

  // A source object whose copy already exists.
  void add(const Slot* source, std::shared_ptr<Slot> copy);
  // A source object whose copy does not exist yet: its handles already lead
  // to the copy's slot, which the copy takes when it is made.
  void reserve(const Slot* source, Identity copy);

  // The identity reserved for the copy of `source`, at most once.
  bool claim(const Slot* source, Identity& out);

  // Makes this map the one handles consult while the scope lives.
  class Scope {
   public:
    explicit Scope(CopyMap& map) : previous_(active_) { active_ = &map; }
    ~Scope() { active_ = previous_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    CopyMap* previous_;
  };

  // The slot a copied handle should hold: the copy's counterpart when a copy
  // is running and the target is in the source tree, else the same slot.
  static const std::shared_ptr<Slot>& repointed(const std::shared_ptr<Slot>& slot) {
    return active_ && slot ? active_->find(slot) : slot;
  }
  static CopyMap* active() { return active_; }

 private:
  const std::shared_ptr<Slot>& find(const std::shared_ptr<Slot>& slot) const;

  struct Entries;  // kept out of this header: every Ref includes it
  std::unique_ptr<Entries> entries_;
  static thread_local CopyMap* active_;
};

}  // namespace engine
