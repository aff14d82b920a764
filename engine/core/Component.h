#pragma once
// Base class of every component. The world calls the lifecycle hooks:
// created (inside the call that creates or first activates the object),
// enabled / disabled (whenever activation in the hierarchy or the enabled flag
// changes), started (before the first step or frame), step (each physics
// step), frame, lateFrame, destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Named handlers; see MethodTable.h.
  virtual const MethodTable* methods() const { return nullptr; }
  // Calls a named handler; returns false when this class has none of that name.
  bool callMethod(std::string_view name, const std::string& arg = {});

  // Lower runs first within each hook; ties run in creation order.
  virtual int executionOrder() const { return 0; }

  // Delayed calls by method name, on scaled time. They still fire while the
  // object is inactive; they stop when the component is destroyed.
  void callLater(std::string_view method, float delay);
  void callRepeating(std::string_view method, float delay, float interval);
  void cancelCall(std::string_view method);
  void cancelAllCalls();
  bool isCallPending(std::string_view method) const;
  bool isCallPending() const;

  // Routines stop when the object is deactivated or destroyed.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Contact hooks, called by the physics module.
  virtual void collisionBegin(const Collision&) {}
  virtual void collisionEnd(const Collision&) {}
  virtual void triggerBegin(Component& /*otherCollider*/) {}

 protected:
  virtual void created() {}
  virtual void enabled() {}
  virtual void disabled() {}
  virtual void started() {}
  // The base versions note that this class has no such hook, so the world
  // stops calling it (see UpdateList). An override must not call them: that
  // would take its own hook off the list.
  virtual void step() { idleHooks_ |= kIdleStep; }
  virtual void frame() { idleHooks_ |= kIdleFrame; }
  virtual void lateFrame() { idleHooks_ |= kIdleLate; }
  virtual void destroyed() {}

 private:
  friend class World;
  friend class GameObject;
  friend class TreeCopier;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);
  static constexpr std::uint8_t kIdleStep = 1, kIdleFrame = 2, kIdleLate = 4;

  GameObject* owner_ = nullptr;
  Cloner cloner_ = nullptr;
  std::uint64_t seq_ = 0;
  int order_ = 0;
  bool enabled_ = true;
  bool createdDone_ = false;
  bool startedDone_ = false;
  bool enabledCalled_ = false;  // enabled() delivered and disabled() not yet
  bool destroyedDone_ = false;
  bool pendingDestroy_ = false;
  std::uint8_t idleHooks_ = 0;  // hooks found to be the base's empty ones
};

}  // namespace engine
