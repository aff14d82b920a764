/*
 * Owns the objects and decides when their components' hooks run. Activation delivers created and
 * enabled and puts components on the update lists; each pass then starts a component before its
 * first hook, and disabling takes it off again. Destruction is mostly queued and carried out by
 * runDeferredDestroys. Hooks can change the world while it is being walked, so the loops use
 * snapshots, Ref handles, indexes and flags set before the hook is called.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Parents come before their children, which activateTree relies on and destroyNow reverses when
// freeing.
void preOrder(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* c : root.transform().children()) preOrder(c->gameObject(), out);
}

}  // namespace

World& World::current() {
  static World w;
  return w;
}

// A second hook under the same key replaces the first. Hooks survive reset, and they run in no set
// order.
void World::addResetHook(const std::string& key, std::function<void()> hook) {
  current().resetHooks_[key] = std::move(hook);
}

void World::reset() {
  World& w = current();
  // Routines, queues and update lists are emptied before the objects, since the lists hold raw
  // component pointers.
  for (auto& r : w.routines_) r->stop();
  w.routines_.clear();
  w.calls_.clear();
  w.destroyQueue_.clear();
  w.componentDestroyQueue_.clear();
  w.delayedDestroys_.clear();
  for (UpdateList* list : {&w.unstarted_, &w.steppers_, &w.framers_, &w.laters_}) list->clear();
  // Children before parents, so no destructor sees a half-gone tree.
  while (!w.objects_.empty()) w.objects_.pop_back();
  Time::state() = Time::State{};
  SceneManager::resetState();
  for (auto& [key, hook] : w.resetHooks_) hook();
}

void World::adopt(std::unique_ptr<GameObject> object) {
  object->worldIndex_ = objects_.size();
  objects_.push_back(std::move(object));
}

// The pair of order_ and seq_ is the key in the update lists. It must stay the same while the
// component is listed, or leave() would not find its entries.
void World::registerComponent(Component* c) {
  c->seq_ = nextSeq_++;
  c->order_ = c->executionOrder();
}

void World::unregister(Component* c) { leave(*c); }

void World::join(Component& c) {
  if (!c.startedDone_) unstarted_.insert(c.order_, c.seq_, &c);
  if (!(c.idleHooks_ & Component::kIdleStep)) steppers_.insert(c.order_, c.seq_, &c);
  if (!(c.idleHooks_ & Component::kIdleFrame)) framers_.insert(c.order_, c.seq_, &c);
  if (!(c.idleHooks_ & Component::kIdleLate)) laters_.insert(c.order_, c.seq_, &c);
}

void World::leave(Component& c) {
  for (UpdateList* list : {&unstarted_, &steppers_, &framers_, &laters_}) list->erase(c.order_, c.seq_);
}

// Shared body of the four passes. The activity check is repeated after ensureStarted because
// started() may switch the component off. A component whose idle bit is set after its hook leaves
// the list, so later passes skip it.
template <class Fn>
void World::forEachLive(UpdateList& list, std::uint8_t idleBit, Fn&& fn) {
  // Components made during the pass wait for the next one.
  const std::uint64_t limit = nextSeq_;
  list.walk(limit, [&](Component* c) {
    if (c->pendingDestroy_ || c->destroyedDone_ || !c->isActiveAndEnabled()) return;
    ensureStarted(*c);
    if (!c->isActiveAndEnabled()) return;
    fn(c);
    if (c->idleHooks_ & idleBit) list.erase(c->order_, c->seq_);
  });
}

void World::ensureStarted(Component& c) {
  if (c.startedDone_) return;
  // Set before the hook, so a nested call cannot start the component twice.
  c.startedDone_ = true;
  unstarted_.erase(c.order_, c.seq_);
  c.started();
}

void World::startPending() {
  // The callback is empty because forEachLive already calls ensureStarted, which also takes the
  // component off unstarted_.
  forEachLive(unstarted_, 0, [](Component*) {});
}
void World::runStep() {
  forEachLive(steppers_, Component::kIdleStep, [](Component* c) { c->step(); });
}
void World::runFrame() {
  forEachLive(framers_, Component::kIdleFrame, [](Component* c) { c->frame(); });
}
void World::runLateFrame() {
  forEachLive(laters_, Component::kIdleLate, [](Component* c) { c->lateFrame(); });
}

void World::deliverCreated(Component& c) {
  if (c.createdDone_) return;
  c.createdDone_ = true;
  c.created();
}
void World::deliverEnabled(Component& c) {
  if (!c.enabled_ || c.enabledCalled_ || c.pendingDestroy_ || !c.owner_->activeInHierarchy()) return;
  c.enabledCalled_ = true;
  // Joins before the hook, so if enabled() switches the component off again, leave() finds the
  // entries to remove.
  join(c);
  c.enabled();
}
void World::deliverDisabled(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  leave(c);
  c.disabled();
}

// Sets the flags of the whole tree first and runs hooks afterwards, so a hook sees the final
// active state of its relatives. Only objects that were inactive get hooks.
void World::activateTree(GameObject& root) {
  std::vector<GameObject*> objs;
  preOrder(root, objs);
  std::vector<Ref<GameObject>> changed;
  for (GameObject* o : objs) {
    Transform* p = o->transform_->parent();
    bool now = o->activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (now && !o->activeInHierarchy_) changed.emplace_back(o);
    o->activeInHierarchy_ = now;
  }
  for (auto& ref : changed) {
    GameObject* o = ref.get();
    if (!o || !o->activeInHierarchy_) continue;  // a hook turned it off again
    // Uses an index because a hook may add components and move the vector's storage.
    // deliverEnabled checks the state again, so a created() that turns the object off gets no
    // enabled().
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c == o->transform_) continue;
      deliverCreated(*c);
      deliverEnabled(*c);
    }
  }
}

// Clears every flag before the first disabled() hook. Routines are stopped as well, while delayed
// calls stay queued.
void World::deactivateTree(GameObject& root) {
  std::vector<GameObject*> objs;
  preOrder(root, objs);
  std::vector<Ref<GameObject>> changed;
  for (GameObject* o : objs) {
    if (o->activeInHierarchy_) changed.emplace_back(o);
    o->activeInHierarchy_ = false;
  }
  for (auto& ref : changed) {
    GameObject* o = ref.get();
    if (!o) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      deliverDisabled(*c);
      stopRoutines(c);
    }
  }
}

// A delayed request only notes the due time: at time 10 with delay 2 it is due at 12, and the
// object runs normally until then. An immediate one sets pendingDestroy_, which also keeps it from
// being queued twice.
void World::queueDestroy(GameObject* object, float delay) {
  if (delay > 0) {
    delayedDestroys_.push_back({Ref<GameObject>(object), {}, Time::timeDouble() + delay});
    return;
  }
  if (object->pendingDestroy_) return;
  object->pendingDestroy_ = true;
  destroyQueue_.emplace_back(object);
}

void World::queueDestroy(Component* component, float delay) {
  if (delay > 0) {
    delayedDestroys_.push_back({{}, Ref<Component>(component), Time::timeDouble() + delay});
    return;
  }
  if (component->pendingDestroy_) return;
  component->pendingDestroy_ = true;
  componentDestroyQueue_.emplace_back(component);
}

void World::runDeferredDestroys() {
  double now = Time::timeDouble();
  for (auto& d : delayedDestroys_) {
    // The small margin keeps rounding in the clock from putting off a destroy by a frame. Queueing
    // with delay 0 does not add to delayedDestroys_, so this loop's iterators stay valid.
    if (d.due > now + 1e-9) continue;
    if (auto* o = d.object.get()) queueDestroy(o, 0);
    if (auto* c = d.component.get()) queueDestroy(c, 0);
    d.due = -1;
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.due < 0; });
  // Destroy hooks may destroy more; keep going until nothing is queued.
  for (int pass = 0; pass < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++pass) {
    // The queue is moved out so hooks can add to a fresh one, handled in the next pass. After 16
    // passes, whatever remains waits for the next call.
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& c : comps)
      if (c) destroyComponentNow(c.get());
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& o : objs)
      if (o) destroyNow(o.get(), true);
  }
}

void World::destroyComponentNow(Component* c) {
  GameObject* owner = c->owner_;
  deliverDisabled(*c);
  // destroyed() is paired with created(): a component that never got the first does not get the
  // second.
  if (c->createdDone_ && !c->destroyedDone_) {
    c->destroyedDone_ = true;
    c->destroyed();
  }
  // List entries, calls and routines must go before the erase below frees the component they refer
  // to.
  unregister(c);
  cancelCalls(c, {});
  stopRoutines(c);
  auto& v = owner->components_;
  v.erase(std::remove_if(v.begin(), v.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
          v.end());
}

// Runs disabled() over the whole tree, then destroyed(), and only then frees anything. Ref handles
// are used because a hook may destroy part of the tree itself.
void World::destroyNow(GameObject* root, bool withHooks) {
  std::vector<GameObject*> objs;
  preOrder(*root, objs);
  std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
  if (withHooks) {
    for (auto& r : refs)
      if (r)
        for (std::size_t i = 0; i < r->components_.size(); ++i) deliverDisabled(*r->components_[i]);
    for (auto& r : refs)
      if (r)
        for (std::size_t i = 0; i < r->components_.size(); ++i) {
          Component* c = r->components_[i].get();
          if (c->createdDone_ && !c->destroyedDone_) {
            c->destroyedDone_ = true;
            c->destroyed();
          }
        }
  }
  // If a hook has already destroyed the root, the raw pointer is dead and must not be used below.
  if (!refs.front()) return;
  for (auto& r : refs) {
    if (!r) continue;
    for (auto& c : r->components_) {
      unregister(c.get());
      cancelCalls(c.get(), {});
      stopRoutines(c.get());
    }
  }
  root->transform_->detachFromParent();
  // Deepest first, so parents go after their children.
  for (auto it = refs.rbegin(); it != refs.rend(); ++it)
    if (GameObject* o = it->get()) removeObject(o);
}

void World::removeObject(GameObject* o) {
  std::size_t i = o->worldIndex_;
  if (i >= objects_.size() || objects_[i].get() != o) {
    log("internal: object '", o->name_, "' missing from the world");
    return;
  }
  // Fills the gap with the last object instead of shifting: removing slot 1 of 5 moves slot 4
  // there and updates its index, so objects_ keeps no order. The removed object is freed on
  // return, once the list is consistent again.
  std::unique_ptr<GameObject> doomed = std::move(objects_[i]);
  if (i + 1 != objects_.size()) {
    objects_[i] = std::move(objects_.back());
    objects_[i]->worldIndex_ = i;
  }
  objects_.pop_back();
}

void World::destroyScene() {
  // Roots are gathered first because each destroy reorders objects_.
  std::vector<Ref<GameObject>> roots;
  for (const auto& o : objects_)
    if (!o->template_ && !o->persistent_ && !o->transform_->parent()) roots.emplace_back(o.get());
  for (auto& r : roots)
    if (r) destroyNow(r.get(), true);
}

void World::addCall(Component* c, std::string method, float delay, float interval, bool repeating) {
  calls_.push_back({Ref<Component>(c), c, std::move(method), Time::timeDouble() + delay, interval, repeating});
}

// Only marks calls dead, since runDelayedCalls may be going through them by index; it erases them
// at its end. An empty method matches all calls of the component.
void World::cancelCalls(const Component* c, std::string_view method) {
  for (auto& call : calls_)
    if (call.key == c && (method.empty() || call.method == method)) call.live = false;
}

bool World::hasCall(const Component* c, std::string_view method) const {
  for (const auto& call : calls_)
    if (call.live && call.key == c && call.target && (method.empty() || call.method == method)) return true;
  return false;
}

void World::runDelayedCalls() {
  double now = Time::timeDouble();
  // Holds indexes because a called method may add calls and move the storage. Calls added during
  // the pass wait for the next one.
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < calls_.size(); ++i)
    if (calls_[i].live && calls_[i].due <= now + 1e-9) due.push_back(i);
  std::stable_sort(due.begin(), due.end(),
                   [this](std::size_t a, std::size_t b) { return calls_[a].due < calls_[b].due; });
  for (std::size_t i : due) {
    if (!calls_[i].live) continue;  // cancelled by an earlier call this frame
    Component* target = calls_[i].target.get();
    std::string method = calls_[i].method;
    if (!target || target->pendingDestroy_) {
      calls_[i].live = false;
      continue;
    }
    // Rescheduled before the call, so the method can cancel itself. Counting from the old due time
    // avoids drift, and missed beats are dropped: due 10, interval 0.5 and time 12 give just after
    // 12, not 10.5.
    if (calls_[i].repeating)
      calls_[i].due = std::max(calls_[i].due + std::max(calls_[i].interval, 1e-4f), now + 1e-6);
    else
      calls_[i].live = false;
    if (!target->callMethod(method)) {
      log("delayed call '", method, "' has no handler on '", target->gameObject().name(), "'");
      // Stops a repeating call without a handler from logging again on every beat.
      cancelCalls(target, method);
    }
  }
  std::erase_if(calls_, [](const Call& c) { return !c.live; });
}

std::shared_ptr<RoutineRecord> World::addRoutine(Component* owner, Routine routine) {
  auto rec = std::make_shared<RoutineRecord>();
  rec->owner = owner;
  Routine::Handle h = routine.release();
  if (!h) {
    rec->finished = true;
    return rec;
  }
  h.promise().record = rec.get();
  rec->stack.push_back(h);
  // Listed before the first resume, so a stopRoutines call made during it finds this record.
  routines_.push_back(rec);
  rec->resume();  // runs up to the first wait, inside the call
  return rec;
}

void World::stopRoutines(const Component* owner) {
  for (auto& r : routines_)
    if (r->owner == owner) r->stop();
}

void World::runRoutines(Routine::Wait stage) {
  // Routines added during the pass have already run to their first wait, so they are left for the
  // next pass. The shared_ptr copy keeps the record alive if routines_ moves its storage.
  std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
    std::shared_ptr<RoutineRecord> rec = routines_[i];
    if (rec->ready(stage)) rec->resume();
  }
  std::erase_if(routines_, [](const std::shared_ptr<RoutineRecord>& r) { return r->finished; });
}

}  // namespace engine
