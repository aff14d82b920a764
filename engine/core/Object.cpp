/*
 * Gives each Object a slot and an id, and keeps the slot pointing at it for as long as it lives.
 */
#include "engine/core/Object.h"

#include "engine/core/CopyMap.h"

namespace engine {
namespace {
std::uint64_t nextId = 1;

Identity identityFor(const Object& source) {
  Identity reserved;
  if (CopyMap* map = CopyMap::active(); map && map->claim(source.slot().get(), reserved)) return reserved;
  return Object::reserveIdentity();
}
}  // namespace

Identity Object::reserveIdentity() { return Identity{std::make_shared<Slot>(), nextId++}; }

Object::Object() : Object(reserveIdentity()) {}
Object::Object(const Object& source) : Object(identityFor(source)) {}
// Handles may already hold a reserved slot; they start to resolve here, when its target is set.
Object::Object(Identity identity) : slot_(std::move(identity.slot)), id_(identity.id) { slot_->target = this; }
Object::~Object() { slot_->target = nullptr; }

}  // namespace engine
