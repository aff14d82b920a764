#pragma once
// The running scene: owns every object, dispatches the lifecycle hooks and
// keeps delayed calls, routines and pending destroys. One world per process;
// tests reset it between cases.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/UpdateList.h"

namespace engine {

class Component;
class GameObject;

class World {
 public:
  static World& current();

  // Destroys every object and template without hooks, clears time, delayed
  // calls and routines, and runs every module's reset hook.
  static void reset();
  // A module's own cleanup on reset (physics bodies, input state, ...).
  static void addResetHook(const std::string& key, std::function<void()> hook);

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::uint64_t objectCount() const { return objects_.size(); }

  // Hook dispatch, used by the frame loop.
  void startPending();
  void runStep();
  void runFrame();
  void runLateFrame();
  void runDelayedCalls();
  void runRoutines(Routine::Wait stage);
  void runDeferredDestroys();
  bool hasPendingDestroys() const { return !destroyQueue_.empty() || !delayedDestroys_.empty(); }
  // How many components each pass of the next frame walks.
  struct Walks {
    std::size_t unstarted, step, frame, lateFrame;
  };
  Walks walks() const { return {unstarted_.size(), steppers_.size(), framers_.size(), laters_.size()}; }

  // Object registry, used by GameObject and Instantiate.
  void adopt(std::unique_ptr<GameObject> object);
  void registerComponent(Component* c);
  void activateTree(GameObject& root);
  void deactivateTree(GameObject& root);
  void deliverCreated(Component& c);
  void deliverEnabled(Component& c);
  void deliverDisabled(Component& c);
  void ensureStarted(Component& c);

  void queueDestroy(GameObject* object, float delay);
  void queueDestroy(Component* component, float delay);
  // Immediately destroys (with hooks) every root object not kept across loads.
  void destroyScene();

  // Delayed calls.
  void addCall(Component* c, std::string method, float delay, float interval, bool repeating);
  void cancelCalls(const Component* c, std::string_view method);
  bool hasCall(const Component* c, std::string_view method) const;

  // Routines.
  std::shared_ptr<RoutineRecord> addRoutine(Component* owner, Routine routine);
  void stopRoutines(const Component* owner);

 private:
  struct Call {
    Ref<Component> target;
    const Component* key;
    std::string method;
    double due;
    float interval;
    bool repeating;
    bool live = true;
  };
  struct DelayedDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double due;
  };

  template <class Fn>
  void forEachLive(UpdateList& list, std::uint8_t idleBit, Fn&& fn);
  void join(Component& c);
  void leave(Component& c);
  void destroyNow(GameObject* root, bool withHooks);
  void destroyComponentNow(Component* c);
  void unregister(Component* c);
  void removeObject(GameObject* o);

  std::vector<std::unique_ptr<GameObject>> objects_;
  // Enabled components of active objects: those still to start, and those
  // whose step, frame and lateFrame hooks do something (or are not known yet).
  UpdateList unstarted_, steppers_, framers_, laters_;
  std::uint64_t nextSeq_ = 1;
  std::vector<Call> calls_;
  std::vector<std::shared_ptr<RoutineRecord>> routines_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::unordered_map<std::string, std::function<void()>> resetHooks_;
};

}  // namespace engine
