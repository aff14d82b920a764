/*
 * Ties a component to its owner and the world: it decides whether a change of the enabled flag is
 * delivered as a hook, and hands delayed calls and routines to the current World, which keeps
 * them. The owner is null until GameObject::attach sets it, so some methods test for it and others
 * need it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Only the enabled flag is taken over here; owner, cloner and lifecycle flags start fresh, so a
// copy does not count as already created.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // The flag is stored even when no hook is due. Waiting for createdDone_ keeps enabled() from
  // being delivered ahead of created().
  if (!owner_ || owner_->isTemplate() || !owner_->activeInHierarchy() || !createdDone_) return;
  if (on)
    World::current().deliverEnabled(*this);
  else
    World::current().deliverDisabled(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && !owner_->isTemplate() && owner_->activeInHierarchy();
}

bool Component::callMethod(std::string_view name, const std::string& arg) {
  const MethodTable* t = methods();
  const MethodTable::Handler* h = t ? t->find(name) : nullptr;
  if (!h) return false;
  (*h)(*this, arg);
  return true;
}

void Component::callLater(std::string_view method, float delay) {
  World::current().addCall(this, std::string(method), delay, 0, false);
}
void Component::callRepeating(std::string_view method, float delay, float interval) {
  World::current().addCall(this, std::string(method), delay, interval, true);
}
void Component::cancelCall(std::string_view method) { World::current().cancelCalls(this, method); }
void Component::cancelAllCalls() { World::current().cancelCalls(this, {}); }
bool Component::isCallPending(std::string_view method) const { return World::current().hasCall(this, method); }
bool Component::isCallPending() const { return World::current().hasCall(this, {}); }

RoutineHandle Component::startRoutine(Routine routine) {
  // The enabled flag is not tested: a disabled component on an active object can still start
  // routines.
  if (!owner_ || !owner_->activeInHierarchy() || owner_->isTemplate()) {
    log("routine not started: '", owner_ ? owner_->name() : std::string("?"), "' is inactive");
    return {};
  }
  return RoutineHandle(World::current().addRoutine(this, std::move(routine)));
}

void Component::stopRoutine(const RoutineHandle& handle) {
  // A handle whose routine is gone locks to nothing, which makes a late stop harmless.
  if (auto r = handle.lock()) r->stop();
}
void Component::stopAllRoutines() { World::current().stopRoutines(this); }

}  // namespace engine
